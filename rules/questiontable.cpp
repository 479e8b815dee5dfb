// SPDX-License-Identifier: GPL-3.0-or-later
#include "questiontable.h"

#include "sqlitedatabase.h"
#include "tableversion.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringDecoder>

namespace {

constexpr int MinimumFieldCount = 5;
const char *const QuestionFieldName = "Question";

} // namespace

namespace {

// A field's text as it is stored. QString::fromUtf8 drops a U+FEFF at the
// start as if it marked the byte order of a file, so two answers that
// differ only by one would read the same (and both count as correct).
QString storedText(const char *text, int size)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(text, size));
}

// The file's version (see TableVersion) as the key of what was counted of it.
QString fileVersionKey(const QString &path)
{
    const TableVersion file = TableVersion::ofFile(path);
    return file.path + QLatin1Char('|') + QString::number(file.size) + QLatin1Char('|')
           + QString::number(file.modified);
}

} // namespace

QuestionTable::QuestionTable(const QDir &folder)
    : m_locations(folder)
{
}

QuestionTable::QuestionTable(const TableLocations &locations)
    : m_locations(locations)
{
}

QuestionTable::~QuestionTable() = default;

void QuestionTable::setTableName(const QString &name)
{
    close();
    m_tableName = name;
}

bool QuestionTable::isOpen() const
{
    return m_connection != nullptr;
}

void QuestionTable::open()
{
    if (isOpen())
        return;
    const TableLocation location = m_locations.locate(m_tableName);
    m_path = location.path;
    m_origin = location.origin;
    if (m_path.isEmpty())
        throw StoreError(tr("The question table %1 was not found.").arg(m_tableName));
    auto connection = std::make_unique<SqliteDatabase>();
    const QString reason = connection->open(m_path, SQLITE_OPEN_READONLY);
    if (!reason.isEmpty())
        throw StoreError(tr("The question table %1 cannot be opened: %2").arg(m_tableName, reason));
    m_connection = std::move(connection);
    try {
        validateSchema();
        loadRecord(1);
    } catch (...) {
        close();
        throw;
    }
}

void QuestionTable::checkIntegrity()
{
    if (!isOpen())
        fail(tr("the table is not open"));
    SqliteStatement check(*m_connection, "PRAGMA quick_check(1)");
    if (!check.prepared() || !check.step())
        fail(m_connection->lastError());
    QString finding = check.text(0);
    if (finding == QLatin1String("ok"))
        return;
    // The first line only names the database ("*** in database main ***").
    if (finding.startsWith(QLatin1String("***")))
        finding = finding.section(QLatin1Char('\n'), 1);
    fail(tr("the file is damaged (%1)").arg(finding));
}

void QuestionTable::validateSchema()
{
    SqliteStatement statement(*m_connection, "SELECT * FROM questions LIMIT 0");
    if (!statement.prepared())
        fail(m_connection->lastError());
    m_fieldCount = sqlite3_column_count(statement.get());
    if (m_fieldCount < MinimumFieldCount)
        fail(tr("it has %1 fields, a question table needs at least %2")
                 .arg(m_fieldCount)
                 .arg(MinimumFieldCount));
    m_questionField = -1;
    for (int field = 0; field < m_fieldCount; ++field) {
        if (qstricmp(sqlite3_column_name(statement.get(), field), QuestionFieldName) == 0)
            m_questionField = field;
    }
    if (m_questionField < 0)
        fail(tr("it has no field named \"Question\""));
}

void QuestionTable::close()
{
    m_connection.reset();
    m_currentRecord = 0;
    m_fields.clear();
    m_fieldIsNull.clear();
}

void QuestionTable::fail(const QString &what) const
{
    throw StoreError(tr("The question table %1 cannot be read: %2").arg(m_tableName, what));
}

const QuestionTable::Facts &QuestionTable::facts()
{
    const QString key = fileVersionKey(m_path);
    const auto known = m_knownFiles.constFind(key);
    if (known != m_knownFiles.constEnd())
        return *known;

    SqliteStatement count(*m_connection, "SELECT count(*) FROM questions");
    SqliteStatement lowest(*m_connection, "SELECT rowid FROM questions ORDER BY rowid LIMIT 1");
    SqliteStatement highest(*m_connection, "SELECT rowid FROM questions ORDER BY rowid DESC LIMIT 1");
    if (!count.prepared() || !lowest.prepared() || !highest.prepared() || !count.step())
        fail(m_connection->lastError());
    Facts facts;
    facts.recordCount = static_cast<int>(count.integer(0));
    // Distinct rowids from 1 up to the count leave no room for a gap.
    facts.gapless = facts.recordCount == 0
                    || (lowest.step() && highest.step() && lowest.integer(0) == 1
                        && highest.integer(0) == facts.recordCount);
    return *m_knownFiles.insert(key, facts);
}

int QuestionTable::recordCount()
{
    if (!isOpen())
        fail(tr("the table is not open"));
    return facts().recordCount;
}

void QuestionTable::goTo(int recordNumber)
{
    if (!isOpen())
        fail(tr("the table is not open"));
    if (recordNumber != m_currentRecord)
        loadRecord(recordNumber);
}

bool QuestionTable::loadRecord(int recordNumber)
{
    if (recordNumber < 1)
        return false;
    // The first record and any record of a gapless table are found through
    // the rowid index; only a table with gaps is walked up to the record.
    const bool byRowid = recordNumber > 1 && facts().gapless;
    SqliteStatement statement(*m_connection, byRowid
                                              ? "SELECT * FROM questions WHERE rowid = ?"
                                              : "SELECT * FROM questions ORDER BY rowid LIMIT 1 OFFSET ?");
    if (!statement.prepared())
        fail(m_connection->lastError());
    statement.bind(1, qint64(byRowid ? recordNumber : recordNumber - 1));
    if (!statement.step()) {
        if (statement.failed())
            fail(m_connection->lastError());
        // Past record 1 the count is known: a record within it that cannot
        // be found means a damaged file, and staying on the record before
        // would show that question again as this one.
        if (recordNumber > 1 && recordNumber <= facts().recordCount)
            fail(tr("record %1 of %2 cannot be found").arg(recordNumber).arg(facts().recordCount));
        return false;
    }
    m_fields.clear();
    m_fieldIsNull.clear();
    for (int field = 0; field < m_fieldCount; ++field) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), field));
        m_fields.append(storedText(text, sqlite3_column_bytes(statement.get(), field)));
        m_fieldIsNull.append(text == nullptr);
    }
    m_currentRecord = recordNumber;
    return true;
}

QString QuestionTable::fieldText(int position) const
{
    if (m_currentRecord < 1)
        fail(tr("there is no current record"));
    if (position < 0 || position >= m_fields.size())
        fail(tr("record %1 has no field at position %2").arg(m_currentRecord).arg(position));
    if (m_fieldIsNull.at(position))
        fail(tr("field %1 of record %2 is empty").arg(position + 1).arg(m_currentRecord));
    return m_fields.at(position);
}

QString QuestionTable::questionText() const
{
    if (m_currentRecord < 1)
        return {};
    // A NULL question cannot be shown any more than a NULL answer can.
    return fieldText(m_questionField);
}
