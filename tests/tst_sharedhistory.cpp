// The history on both engines (the embedded SQLite file and a shared
// PostgreSQL database): the same rows stored and read back, the report kept
// with its digest, search and filters, failures that leave nothing; and,
// on PostgreSQL only, two desks storing at once, a server stopped during a
// read, copying, notifications and URLs or servers that cannot work.
#include "core/device/cloggerreader.h"
#include "core/history/chistorystore.h"
#include "core/history/csqldialect.h"
#include "core/record/crecord.h"
#include "core/record/summaryfields.h"
#include "helpers/historyengines.h"
#include "helpers/testfiles.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A temperature/humidity record with texts that need escaping, Chinese
// ones, and samples across several insert batches.
CRecord makeRecord(const QString &dir, const QString &device, int samples, const QByteArray &report)
{
    CRecord record;
    for (const CSummaryField &field : CSummaryFields::all())
        record.summary.*field.member = QString::fromUtf8("%1 'q' \\ 冷链 %2").arg(field.name, device);
    record.summary.deviceNo = device;
    record.summary.tempHigh = QString::fromUtf8("40.0°C,90.0%RH");
    record.summary.recordCount = QString::number(samples);
    record.summary.alarmCount = "2";
    record.summary.containTemp = 1;
    record.summary.containHumidity = 1;
    for (int i = 0; i < samples; ++i)
        record.data.append(TempDataItem(QString::number(i % 50) + (i % 7 ? "" : "'"),
            i % 5 ? QString::number(i % 90) : QString(),
            QStringLiteral("2021/05/%1 %2:00:00")
                .arg(1 + i / 24 % 28, 2, 10, QLatin1Char('0'))
                .arg(i % 24, 2, 10, QLatin1Char('0'))));
    record.reportPath = dir + "/" + device + "-20210506080910123.csv";
    writeFile(record.reportPath, report);
    record.reportDigest = CRecord::fileDigest(record.reportPath);
    record.name = device + "_20210506080910123";
    return record;
}

// The ids findRecords gives for the filter, in its order.
QVector<int> foundIds(CTempDbManager &db, const CHistoryFilter &filter)
{
    QVector<int> ids;
    for (const CHistoryRow &row : db.findRecords(filter))
        ids << row.id;
    return ids;
}

QStringList samplesOf(const CRecord &record)
{
    QStringList out;
    for (const TempDataItem &s : record.data)
        out << s.temp + '|' + s.shidu + '|' + s.recordTime;
    return out;
}

bool runPgCtl(const QString &command)
{
    // The server's socket folder and port, as the cluster was started.
    const CHistoryLocation location = CHistoryLocation::parse(postgresUrl());
    const QString options = QStringLiteral(" -o '-k %1 -p %2 -c listen_addresses=127.0.0.1'")
                                .arg(location.host())
                                .arg(location.port());
    return QProcess::execute("sh",
               { "-c",
                   qEnvironmentVariable("VESMIRA_TEST_PG_CTL") + ' ' + command
                       + (command == "start"            ? options
                               : command.contains("-m") ? QString()
                                                        : QString(" -m fast"))
                       + " >/dev/null" })
        == 0;
}

} // namespace

class TestSharedHistory : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }
    void cleanup() { QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection); }

    void storeReadRenameDelete_data() { addEngineRows(); }
    void storeReadRenameDelete()
    {
        QFETCH(QString, engine);
        SKIP_WITHOUT_POSTGRES(engine);
        {
            auto db = openEngine(engine, m_dir.path());
            QVERIFY2(db->isOpen(), qPrintable(db->lastError()));
            static const char raw[] = "No.,Time,Temp\n1,2021/05/06,5.0\n\x00\xff";
            const QByteArray bytes(raw, sizeof raw - 1);
            CRecord first = makeRecord(m_dir.path(), "A1", 4500, bytes);
            CRecord second = makeRecord(m_dir.path(), "B2", 0, "b");
            QVERIFY(db->storeRecord(first));
            QVERIFY(db->storeRecord(second));

            // The rows the other desks and the embedded file hold alike.
            QCOMPARE(
                engineSql(engine,
                    "select id, data_name, capacity, currentRecord, shiduMax, alarmStatus, pdfPath, wayDesc "
                    "from t_record order by id"),
                QString("1|A1_20210506080910123|4500|4500|0|1|%1|%2\n2|B2_20210506080910123|0|0|0|1|%3|%4")
                    .arg(first.reportPath, first.summary.wayDesc, second.reportPath, second.summary.wayDesc));
            QCOMPARE(engineSql(engine, "select count(*), count(distinct t_reocrd_id) from t_record_data"),
                QString("4500|1"));
            QCOMPARE(engineSql(engine, "select '[' || shidu || ']' from t_record_data order by id limit 2"),
                QString("[]\n[1]"));

            CRecord back;
            QVERIFY(db->readRecord(1, back));
            QCOMPARE(back.name, first.name);
            QCOMPARE(back.reportPath, first.reportPath);
            QCOMPARE(back.reportDigest, first.reportDigest);
            QCOMPARE(samplesOf(back), samplesOf(first));
            for (const CSummaryField &field : CSummaryFields::all()) {
                if (field.column > 0)
                    QCOMPARE(back.summary.*field.member, first.summary.*field.member);
            }
            QCOMPARE(back.limits.humidityHigh, 90.0);

            // The report: name, size, digest; the bytes only where shared.
            CReportFile report;
            QVERIFY(db->reportFile(1, report, true));
            QCOMPARE(report.fileName, QFileInfo(first.reportPath).fileName());
            QCOMPARE(report.size, qint64(bytes.size()));
            QCOMPARE(report.sha256, first.reportDigest);
            QCOMPARE(report.hasContent, engine == "postgres");
            QCOMPARE(report.content, engine == "postgres" ? bytes : QByteArray());

            // Read at another desk: the copy is not here.
            QVERIFY(QFile::remove(first.reportPath));
            const QString elsewhere = m_dir.filePath("desk2-" + engine);
            const QString local = db->localReport(back, elsewhere);
            if (engine == "postgres") {
                QCOMPARE(local, elsewhere + "/" + report.fileName);
                QCOMPARE(CRecord::checkReport(local, back.reportDigest), CReportCheck::Unchanged);
                // A changed copy is caught by its digest.
                QVERIFY(writeFile(local, readAll(local) + "x"));
                QCOMPARE(CRecord::checkReport(db->localReport(back, elsewhere), back.reportDigest),
                    CReportCheck::Changed);
                // A name written by another desk never leaves the folder.
                postgresSql("update t_record_report set fileName = '../escaped.csv' where t_reocrd_id = 1");
                QCOMPARE(db->localReport(back, elsewhere + "/sub"), elsewhere + "/sub/escaped.csv");
            } else {
                QCOMPARE(CRecord::checkReport(local, back.reportDigest), CReportCheck::Missing);
            }

            // A store that fails half-way leaves no part of the record.
            engineSql(engine, "drop table t_record_report");
            CRecord third = makeRecord(m_dir.path(), "C3", 3000, "c");
            QVERIFY(!db->storeRecord(third));
            QCOMPARE(third.id, 0);
            QCOMPARE(engineSql(engine, "select count(*) from t_record"), QString("2"));
            QCOMPARE(engineSql(engine, "select count(*) from t_record_data"), QString("4500"));
        }
    }

    void searchFilterSort_data() { addEngineRows(); }
    void searchFilterSort()
    {
        QFETCH(QString, engine);
        SKIP_WITHOUT_POSTGRES(engine);
        auto db = openEngine(engine, m_dir.path());
        struct Stored {
            // A name without the device number: the device is searched in its own right.
            const char *device, *desc, *wayId, *alarms, *firstTime, *name;
        };
        const Stored stored[] = {
            { "AB100", "冷链 Beijing", "TR1", "0", "2021/05/06 08:00:00", "N-A1" },
            { "ab200", "Pharma 50%", "TR2", "3", "2021/06/01 00:00:00", "N-c2" },
            { "XY300", "cold_chain", "ZZ9", "1", "2021/04/30 23:59:59", "N-XY3" },
            { "QQ400", "Other", "TR4", "0", "", "N-Q4" },
        };
        for (const Stored &s : stored) {
            CRecord record;
            record.summary.deviceNo = s.device;
            record.summary.wayDesc = QString::fromUtf8(s.desc);
            record.summary.wayId = s.wayId;
            record.summary.alarmCount = s.alarms;
            if (*s.firstTime)
                record.data.append(TempDataItem("1", "", s.firstTime));
            record.name = s.name;
            QVERIFY(db->storeRecord(record));
        }
        struct Case {
            QString text;
            QString from, to;
            bool alarms;
            CHistoryFilter::Column column;
            Qt::SortOrder order;
            QVector<int> ids;
        };
        const Case cases[] = {
            { "", "", "", false, CHistoryFilter::Id, Qt::DescendingOrder, { 4, 3, 2, 1 } },
            { "ab", "", "", false, CHistoryFilter::Id, Qt::AscendingOrder, { 1, 2 } }, // device, any case
            { "N-XY", "", "", false, CHistoryFilter::Id, Qt::DescendingOrder, { 3 } }, // name
            { "zz9", "", "", false, CHistoryFilter::Id, Qt::DescendingOrder, { 3 } }, // trip ID
            { QString::fromUtf8("冷链"), "", "", false, CHistoryFilter::Id, Qt::DescendingOrder, { 1 } },
            { "%", "", "", false, CHistoryFilter::Id, Qt::DescendingOrder, { 2 } }, // no wildcard
            { "_", "", "", false, CHistoryFilter::Id, Qt::DescendingOrder, { 3 } },
            { "", "", "", true, CHistoryFilter::Id, Qt::DescendingOrder, { 3, 2 } },
            { "", "2021-05-01 00:00:00", "2021-06-01 00:00:00", false, CHistoryFilter::Id, Qt::AscendingOrder,
                { 1, 2 } },
            { "", "2021-05-01 00:00:00", "", false, CHistoryFilter::Id, Qt::AscendingOrder, { 1, 2 } },
            { "", "", "2021-05-06 07:59:59", false, CHistoryFilter::Id, Qt::AscendingOrder, { 3 } },
            { "", "", "", false, CHistoryFilter::Start, Qt::AscendingOrder, { 4, 3, 1, 2 } },
            { "", "", "", false, CHistoryFilter::Name, Qt::DescendingOrder, { 2, 3, 4, 1 } },
            { "", "", "", false, CHistoryFilter::Description, Qt::AscendingOrder, { 4, 2, 3, 1 } },
        };
        for (const Case &c : cases) {
            CHistoryFilter filter;
            filter.text = c.text;
            filter.from = QDateTime::fromString(c.from, "yyyy-MM-dd hh:mm:ss");
            filter.to = QDateTime::fromString(c.to, "yyyy-MM-dd hh:mm:ss");
            filter.alarmsOnly = c.alarms;
            filter.sortColumn = c.column;
            filter.sortOrder = c.order;
            QVERIFY2(foundIds(*db, filter) == c.ids,
                qPrintable(QString("'%1' %2..%3 column %4").arg(c.text, c.from, c.to).arg(int(c.column))));
        }
    }

    // Capitals of every script are found by their lower-case forms, and the
    // other way round, alike on both engines.
    void foldedSearch_data() { addEngineRows(); }
    void foldedSearch()
    {
        QFETCH(QString, engine);
        SKIP_WITHOUT_POSTGRES(engine);
        auto db = openEngine(engine, m_dir.path());
        for (const char *desc : { "ЖУРНАЛ склада", "Straße 5", "STRASSE 6", "STRAẞE 7", "ÉTÉ chaud", "ΟΔΟΣ",
                 "Ärzte İzmir", "plain ascii" }) {
            CRecord record;
            record.summary.wayDesc = QString::fromUtf8(desc);
            record.name = "N";
            QVERIFY(db->storeRecord(record));
        }
        const QPair<const char *, QVector<int>> cases[] = {
            { "журнал", { 1 } },
            { "ЖУРНАЛ", { 1 } },
            { "straße", { 2, 3, 4 } },
            { "strasse", { 2, 3, 4 } },
            { "STRASSE", { 2, 3, 4 } },
            { "été", { 5 } },
            { "ÉTÉ CHAUD", { 5 } },
            { "οδος", { 6 } },
            { "οδοσ", { 6 } },
            { "ärzte", { 7 } },
            { "PLAIN", { 8 } },
            { "s", { 2, 3, 4, 8 } },
        };
        for (const auto &c : cases) {
            CHistoryFilter filter;
            filter.text = QString::fromUtf8(c.first);
            filter.sortOrder = Qt::AscendingOrder;
            QVERIFY2(foundIds(*db, filter) == c.second, c.first);
        }
    }

    // A history written before its samples had an index gets it when
    // opened, and a record's samples are read through it.
    void sampleIndex_data() { addEngineRows(); }
    void sampleIndex()
    {
        QFETCH(QString, engine);
        SKIP_WITHOUT_POSTGRES(engine);
        openEngine(engine, m_dir.path()).reset();
        engineSql(engine, "drop index t_record_data_record");
        QVERIFY(!engineSql(engine, "select count(*) from t_record_data").startsWith("error"));
        auto db = engine == "postgres"
            ? std::make_unique<CTempDbManager>(CHistoryLocation::parse(postgresUrl()))
            : std::make_unique<CTempDbManager>(m_dir.path() + "/db/dravik.db");
        QVERIFY(db->isOpen());
        QString plan;
        if (engine == "postgres") {
            QCOMPARE(postgresSql("select indexdef from pg_indexes where indexname = 't_record_data_record'"),
                QString("CREATE INDEX t_record_data_record ON public.t_record_data USING btree (t_reocrd_id, "
                        "id)"));
            // Told to avoid a scan of the whole table, as it does once the
            // table is large.
            plan = postgresSql("set enable_seqscan = off; explain select temp, shidu, recordTime from "
                               "t_record_data where t_reocrd_id = 1 order by id");
        } else {
            QCOMPARE(sqliteSql("select sql from sqlite_master where name = 't_record_data_record'"),
                QString("CREATE INDEX t_record_data_record on t_record_data(t_reocrd_id, id)"));
            plan = sqliteSql(
                "explain query plan " + QString(CSqlDialect::selectSamplesSql).replace(":t_reocrd_id", "1"));
            QVERIFY2(!plan.contains("SCAN"), qPrintable(plan));
        }
        QVERIFY2(plan.contains("t_record_data_record"), qPrintable(plan));
    }

    // Two desks store ten records each at the same time: twenty complete
    // records, no id twice.
    void concurrentDesks()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        openEngine("postgres", m_dir.path());
        QProcess desks[2];
        for (QProcess &desk : desks)
            desk.start(HISTORYWRITER, { postgresUrl(), "10", "3000" });
        QSet<int> ids;
        for (QProcess &desk : desks) {
            QVERIFY(desk.waitForFinished(120000));
            QVERIFY2(desk.exitCode() == 0, desk.readAllStandardError().constData());
            for (const QByteArray &line : desk.readAllStandardOutput().split('\n')) {
                if (line.startsWith("stored "))
                    ids.insert(line.mid(7).toInt());
            }
        }
        QCOMPARE(ids.size(), 20);
        QCOMPARE(postgresSql("select count(*), count(distinct id) from t_record"), QString("20|20"));
        // Every record whole: its summary, its report and all its samples.
        QCOMPARE(
            postgresSql("select count(*) from t_record r where (select count(*) from t_record_data d where "
                        "d.t_reocrd_id = r.id) = 3000 and (select count(*) from t_record_summery s where "
                        "s.t_reocrd_id = r.id) = 1 and (select count(*) from t_record_report p where "
                        "p.t_reocrd_id = r.id and p.sha256 <> '') = 1"),
            QString("20"));
    }

    // Two desks copy one embedded history into the shared one at the same
    // time: each record lands there once, copied by one desk and found by
    // the other, however their steps interleave.
    void concurrentCopies()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        const QString file = CTempDbManager::databasePath(m_dir.filePath("copies"));
        {
            CTempDbManager embedded(file);
            for (int n = 1; n <= 4; ++n) {
                CRecord record
                    = makeRecord(m_dir.path(), QString("CC%1").arg(n), 2000, QByteArray::number(n));
                QVERIFY(embedded.storeRecord(record));
            }
        }
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        for (int round = 0; round < 3; ++round) {
            openEngine("postgres", m_dir.path()).reset();
            QSemaphore ready, go;
            CHistoryStore::SyncResult results[2];
            std::unique_ptr<QThread> desks[2];
            for (int d = 0; d < 2; ++d) {
                // Each desk with its own connections, both copying from the
                // same moment on.
                desks[d].reset(QThread::create([&, d] {
                    CTempDbManager from(file);
                    CTempDbManager to(CHistoryLocation::parse(postgresUrl()));
                    ready.release();
                    go.acquire();
                    results[d] = CHistoryStore::copyAll(from, to, {}, CHistoryStore::EveryRecordElsewhere);
                }));
                desks[d]->start();
            }
            ready.acquire(2);
            go.release(2);
            for (const auto &desk : desks)
                QVERIFY(desk->wait(120000));
            QCOMPARE(postgresSql("select count(*), count(distinct data_name) from t_record"), QString("4|4"));
            QCOMPARE(QVector<int>({ results[0].copied + results[1].copied,
                         results[0].alreadyThere + results[1].alreadyThere,
                         results[0].failed + results[1].failed }),
                QVector<int>({ 4, 4, 0 }));
        }
    }

    // The server stops while a logger is read: the record is kept in the
    // embedded history, then copied once; copying again copies nothing.
    void serverStoppedDuringRead()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        openEngine("postgres", m_dir.path()).reset();
        const QString appDir = m_dir.filePath("desk");
        const QString drive = m_dir.filePath("drive");
        QDir().mkpath(drive);
        QVERIFY(QFile::copy(VESMIRA_TEST_DATA "/reports/en-th.csv", drive + "/LOG.csv"));
        const CHistoryLocation location = CHistoryLocation::parse(postgresUrl());
        CHistoryStore store(appDir, location);
        QVERIFY(store.history()->isOpen());

        CRecord record;
        bool stopped = false;
        const CReadOutcome outcome = readLogger(drive, appDir, store, record, [&](int step, const CRecord &) {
            if (step == 3)
                stopped = runPgCtl("stop");
            return true;
        });
        QVERIFY(stopped);
        QCOMPARE(outcome.status, CReadOutcome::Stored);
        QCOMPARE(store.lastPlace(), CHistoryStore::KeptLocally);
        QVERIFY(!store.lastError().isEmpty());
        QCOMPARE(store.embedded()->pendingRecords(), QVector<int>({ record.id }));
        QCOMPARE(store.syncPending().reachable, false);

        QVERIFY(runPgCtl("start"));
        const CHistoryStore::SyncResult synced = store.syncPending();
        QVERIFY(synced.reachable);
        QCOMPARE(synced.copied, 1);
        QVERIFY(store.embedded()->pendingRecords().isEmpty());
        QCOMPARE(store.syncPending().copied, 0);
        QCOMPARE(postgresSql("select data_name, sha256 from t_record join t_record_report on t_reocrd_id = "
                             "t_record.id"),
            record.name + '|' + record.reportDigest);
    }

    // Kept locally for a server that is away and for a URL that cannot
    // work (its password never kept): both wait for whatever URL is
    // configured next, and go there once it answers, a text holding NUL
    // characters too.
    void pendingWhateverUrl()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        openEngine("postgres", m_dir.path()).reset();
        const QString appDir = m_dir.filePath("pending");
        CRecord away = makeRecord(m_dir.path(), "AW1", 10, "away");
        away.summary.wayId = QString("TR") + QChar(0) + "X";
        TempDataItem nul = away.data.first();
        nul.temp = QString("1") + QChar(0);
        away.data.replace(0, nul);
        away.name = QString("AW1") + QChar(0) + "_1";
        CRecord refused = makeRecord(m_dir.path(), "RF2", 10, "refused");
        {
            CHistoryStore store(appDir, CHistoryLocation::parse("postgresql://127.0.0.1:1/vesmira_test"));
            QVERIFY(store.storeRecord(away));
            QCOMPARE(store.lastPlace(), CHistoryStore::KeptLocally);
        }
        {
            CHistoryStore store(appDir, CHistoryLocation::parse("postgresql://qa:secret@db.example/"));
            QVERIFY(store.storeRecord(refused));
            QCOMPARE(store.lastPlace(), CHistoryStore::KeptLocallyUrlRefused);
            QVERIFY2(store.lastError().contains("cannot be used: the URL holds a password"),
                qPrintable(store.lastError()));
            const QVector<CPendingRecord> pending = store.embedded()->pendingList();
            QCOMPARE(pending.size(), 2);
            QCOMPARE(pending.at(0).url, QString("postgresql://127.0.0.1:1/vesmira_test"));
            QVERIFY2(pending.at(0).lastError.contains("cannot open the shared history"),
                qPrintable(pending.at(0).lastError));
            QCOMPARE(pending.at(1).url, QString("postgresql://qa@db.example/"));
        }
        QVERIFY(!readAll(appDir + "/db/dravik.db").contains("secret"));
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

        CHistoryStore store(appDir, CHistoryLocation::parse(postgresUrl()));
        const CHistoryStore::SyncResult synced = store.syncPending();
        QCOMPARE(synced.copied, 2);
        QVERIFY(store.embedded()->pendingRecords().isEmpty());
        QCOMPARE(postgresSql("select count(*) from t_record where data_name = 'AW1␀_1' and wayId = 'TR␀X'"),
            QString("1"));
        QCOMPARE(postgresSql("select temp from t_record_data order by id limit 1"), QString("1␀"));
        // Copied again: found, not copied twice.
        const CHistoryStore::SyncResult again
            = CHistoryStore::copyAll(*store.embedded(), *store.history(), {});
        QCOMPARE(again.alreadyThere, 2);
        QCOMPARE(again.failed, 0);
    }

    // The record and its pending mark are one: when the mark cannot be
    // written, the record is not stored either.
    void recordAndMarkTogether()
    {
        const QString appDir = m_dir.filePath("together");
        CHistoryStore store(appDir, CHistoryLocation::parse("postgresql://127.0.0.1:1/vesmira_test"));
        store.embedded();
        QSqlQuery trigger(QSqlDatabase::database());
        QVERIFY(trigger.exec("create trigger no_mark before insert on t_record_pending begin select "
                             "raise(abort, 'no mark'); end"));
        CRecord record = makeRecord(m_dir.path(), "TG1", 10, "t");
        QVERIFY(!store.storeRecord(record));
        QCOMPARE(sqliteSql("select count(*) from t_record"), QString("0"));
        QCOMPARE(sqliteSql("select count(*) from t_record_data"), QString("0"));
    }

    // A store the server commits survives the server killed right after it
    // (PostgreSQL's durable settings: a test server without them would
    // lose it).
    void committedSurvivesServerCrash()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        QCOMPARE(postgresSql("select current_setting('fsync') || current_setting('synchronous_commit')"),
            QString("onon"));
        openEngine("postgres", m_dir.path()).reset();
        {
            CTempDbManager db(CHistoryLocation::parse(postgresUrl()));
            CRecord record = makeRecord(m_dir.path(), "CR1", 5000, "crash");
            QVERIFY(db.storeRecord(record));
            QVERIFY(runPgCtl("stop -m immediate"));
        }
        QVERIFY(runPgCtl("start"));
        QCOMPARE(postgresSql("select count(*) from t_record_data"), QString("5000"));
    }

    // Another desk's transaction chosen over this one's (a deadlock, a
    // serialization failure) is tried again; when it goes on failing, the
    // reason is named.
    void transientFailuresRetried()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        openEngine("postgres", m_dir.path()).reset();
        postgresSql(
            "drop sequence if exists fails; create sequence fails; create or replace function fail() "
            "returns trigger language plpgsql as $$ begin if nextval('fails') <= 2 then raise exception "
            "'deadlock detected' using errcode = '40P01'; end if; return new; end $$; create trigger fail "
            "before insert on t_record for each row execute function fail()");
        CTempDbManager db(CHistoryLocation::parse(postgresUrl()));
        CRecord record = makeRecord(m_dir.path(), "DL1", 10, "d");
        QVERIFY(db.storeRecord(record));
        postgresSql("alter sequence fails minvalue -100 restart with -100");
        CRecord second = makeRecord(m_dir.path(), "DL2", 10, "e");
        QVERIFY(!db.storeRecord(second));
        QVERIFY2(db.lastError().contains("deadlock detected") && db.lastError().contains("40P01")
                && db.lastError().contains("tried 3 times"),
            qPrintable(db.lastError()));
        QCOMPARE(postgresSql("select count(*) from t_record"), QString("1"));
        postgresSql("drop trigger fail on t_record");
    }

    // Opening the shared history takes no lock that waits for another
    // desk's store in progress.
    void openTakesNoLock()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        openEngine("postgres", m_dir.path()).reset();
        QSqlDatabase storing = QSqlDatabase::addDatabase("QPSQL", "storing");
        const CHistoryLocation location = CHistoryLocation::parse(postgresUrl());
        storing.setHostName(location.host());
        storing.setPort(location.port());
        storing.setUserName(location.user());
        storing.setDatabaseName(location.databaseName());
        QVERIFY(storing.open());
        QVERIFY(storing.transaction());
        QVERIFY(QSqlQuery(storing).exec("insert into t_record_data(temp,t_reocrd_id) values('1',1)"));
        QProcess desk;
        desk.start(HISTORYWRITER, { postgresUrl(), "0", "0" });
        const bool opened = desk.waitForFinished(15000);
        storing.rollback();
        desk.waitForFinished(30000);
        storing.close();
        storing = QSqlDatabase();
        QSqlDatabase::removeDatabase("storing");
        QVERIFY(opened);
        QCOMPARE(desk.exitCode(), 0);
    }

    // URLs that cannot work, a wrong password, a missing database, no
    // server: a clear reason, and the embedded history untouched.
    void unusableLocations_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("reason");
        const char *const rows[][3] = {
            { "scheme", "mysql://h/db", "must start with postgresql://" },
            { "password", "postgresql://u:secret@h/db", "holds a password" },
            { "password key", "postgresql://h/db?password=x", "holds a password" },
            { "no database", "postgresql://h/", "names no database" },
            { "port", "postgresql://h:70000/db", "not a valid URL" },
            { "semicolon", "postgresql://h/db?sslmode=a;b", "holds a ';'" },
            { "keyword", "postgresql://h/db?a%20b=1", "no connection keyword" },
            { "no server", "postgresql://127.0.0.1:1/db", "cannot open the shared history" },
        };
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString(row[1]) << QString(row[2]);
        const QString pg = postgresUrl();
        if (!pg.isEmpty()) {
            QTest::newRow("missing database")
                << QString(pg).replace("vesmira_test", "no_such_db") << "does not exist";
            QTest::newRow("wrong password")
                << qEnvironmentVariable("VESMIRA_TEST_PG_TCP") << "password authentication failed";
        }
    }
    void unusableLocations()
    {
        QFETCH(QString, url);
        QFETCH(QString, reason);
        qputenv("PGPASSWORD", "not-the-password");
        const QString appDir = m_dir.filePath("untouched");
        {
            CHistoryStore store(appDir, CHistoryLocation::parse(url));
            QVERIFY(store.isShared());
            QVERIFY(!store.history()->isOpen());
            QVERIFY2(store.history()->lastError().contains(reason), qPrintable(store.history()->lastError()));
            QVERIFY(store.history()->LoadAllRecords().isEmpty());
            QCOMPARE(store.syncPending().reachable, false);
        }
        qunsetenv("PGPASSWORD");
        QVERIFY(!QFileInfo::exists(appDir));
    }

    void parsedLocation()
    {
        const CHistoryLocation socket = CHistoryLocation::parse(
            "postgresql:///site?host=/run/postgresql&sslmode=require&application_name=d'1%5C");
        QCOMPARE(socket.kind(), CHistoryLocation::Shared);
        QCOMPARE(socket.host() + '|' + socket.databaseName() + '|' + QString::number(socket.port()),
            QString("/run/postgresql|site|-1"));
        QCOMPARE(socket.connectOptions(),
            QString("sslmode='require';application_name='d\\'1\\\\';connect_timeout='10'"));
        const CHistoryLocation tcp = CHistoryLocation::parse(" postgresql://qa%40site@db.example:5433/hist ");
        QCOMPARE(tcp.user() + '|' + tcp.host() + '|' + tcp.databaseName() + '|' + QString::number(tcp.port()),
            QString("qa@site|db.example|hist|5433"));
        QCOMPARE(CHistoryLocation::parse("").kind(), CHistoryLocation::Embedded);
    }

    // A role, a database and a connection keyword whose values hold
    // backslashes and quotes (the password too): the connection made from
    // the URL uses each of them exactly.
    void escapedConnectionValues()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        const QString user = "qa'\\x", database = "d'b\\1", application = "a\\'b\\\\c'";
        const auto drop = [] {
            postgresSql("drop database if exists \"d'b\\1\" with (force)");
            postgresSql("drop role if exists \"qa'\\x\"");
        };
        drop();
        postgresSql("create role \"qa'\\x\" login password 'p\\''w\\'");
        postgresSql("create database \"d'b\\1\" owner \"qa'\\x\"");
        const auto encoded
            = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
        const int port = CHistoryLocation::parse(qEnvironmentVariable("VESMIRA_TEST_PG_TCP")).port();
        const CHistoryLocation location
            = CHistoryLocation::parse("postgresql://" + encoded(user) + "@127.0.0.1:" + QString::number(port)
                + "/" + encoded(database) + "?application_name=" + encoded(application));
        qputenv("PGPASSWORD", "p\\'w\\");
        const auto unset = qScopeGuard([] { qunsetenv("PGPASSWORD"); });
        {
            CTempDbManager db(location);
            QVERIFY2(db.isOpen(), qPrintable(db.lastError()));
            QCOMPARE(
                postgresSql("select distinct usename, datname, application_name from pg_stat_activity where "
                            "usename = 'qa''\\x'"),
                user + '|' + database + '|' + application);
        }
        drop();
    }

    // Another desk's store, rename and delete reach a listening desk.
    void notifications()
    {
        SKIP_WITHOUT_POSTGRES(QString("postgres"));
        openEngine("postgres", m_dir.path()).reset();
        CTempDbManager listening(CHistoryLocation::parse(postgresUrl()));
        CTempDbManager other(CHistoryLocation::parse(postgresUrl()));
        QSignalSpy changed(&listening, &CTempDbManager::historyChanged);
        CRecord record = makeRecord(m_dir.path(), "N1", 10, "n");
        QVERIFY(other.storeRecord(record));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000);
        changed.clear();
        QVERIFY(other.UpdateRecordName("renamed", record.id));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000);
        changed.clear();
        QVERIFY(other.DeleteRecordById(record.id));
        QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 1, 5000);
    }
};

QTEST_GUILESS_MAIN(TestSharedHistory)
#include "tst_sharedhistory.moc"
