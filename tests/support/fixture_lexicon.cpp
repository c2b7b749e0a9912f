#include "fixture_lexicon.h"

#include "lexicon_database.h"
#include "sqlite_handle.h"

#include <QFile>

namespace fixtures {

std::vector<tools::SourceEntry> awkwardEntries()
{
    std::string longMeaning;
    while (longMeaning.size() < 4200)
        longMeaning += "Hosszú magyarázat, amely a mező hosszán is túlnyúlik. ";
    return {
        {1, "abszolút hivatkozás", "Másoláskor sem változó cellahivatkozás."},
        {2, "l'amour", "Francia szó, aposztróffal."},
        {5, "crème", "Tejszín; az è francia betű."},
        {6, "törtek", "Az ½ és a ⅓ egy karakteren."},
        {9, "sorszám", "A № jel rövidítés."},
        {10, "üres", std::nullopt},
        {11, "R&D", "Research and Development: kutatás és fejlesztés!"},
        {14, "ÁRVÍZTŰRŐ", "Nagybetűs ékezetes szó."},
        {15, "árvíztűrő", "kisbetűs ékezetes szó."},
        {20, "százalék", "Az 50% a fele."},
        {21, "alsó_vonás", "Az aláhúzás jele."},
        {30, "Hosszú", longMeaning},
        {31, "sima", "Semmi különös: abc."},
        {40, "ABC", "Nagybetűs ASCII."},
    };
}

std::vector<tools::SourceEntry> plainEntries(int n)
{
    std::vector<tools::SourceEntry> entries;
    for (int i = 0; i < n; ++i)
        entries.push_back({2 * i + 1, "kifejezés " + std::to_string(i),
                           "jelentés " + std::to_string(i)});
    return entries;
}

std::string writeLexicon(const QTemporaryDir &dir, const std::vector<tools::SourceEntry> &entries,
                         const QString &name)
{
    const std::string path = dir.filePath(name).toStdString();
    tools::writeLexiconDatabase(entries, path);
    return path;
}

std::string literalSearchStatement(const std::string &text)
{
    std::string quoted = "'%";
    for (char c : text) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    quoted += "%'";
    return "Select * FROM tbl_Ferdolin WHERE KIFEJEZES like " + quoted + " or LEIRAS like " + quoted;
}

std::vector<std::int64_t> literalSearchKeys(const std::string &dbPath, const std::string &text)
{
    store::Database db = store::Database::openReadWrite(dbPath);
    store::Statement statement(db, literalSearchStatement(text));
    const int key = statement.columnIndex("AZ");
    std::vector<std::int64_t> keys;
    while (statement.step())
        keys.push_back(statement.columnInt(key));
    return keys;
}

QByteArray databaseWithoutTheTable()
{
    QTemporaryDir scratch;
    const std::string path = scratch.filePath(QStringLiteral("x.db")).toStdString();
    {
        store::Database db = store::Database::openReadWrite(path);
        db.exec("CREATE TABLE masik (x)");
    }
    return fileBytes(QString::fromStdString(path));
}

std::int64_t scalar(const store::Database &db, const std::string &sql)
{
    store::Statement statement(db, sql);
    statement.step();
    return statement.columnInt(0);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace fixtures
