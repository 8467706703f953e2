/*
 * Describes one table column: its name and captions, an SQL type code with size and precision, key
 * and null flags, and links to its table and to the column it references as a foreign key. A
 * constant table maps each type code to a name and a default size, and SetType, GetTypeName and
 * FindTypeCode all go through it. GetLongestText turns the type into the longest text a page box
 * must take. Both constructors draw a fresh id from one counter. Serialize writes the members in a
 * fixed order, reads them back gated by the archive's version, and then fills an empty display
 * name from the name.
 */
#include "model/Field.h"

#include "model/ArchiveIO.h"
#include "model/NameUtilities.h"
#include "model/Table.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_SERIAL(Field, CObject, 0)

namespace
{
// One row of the type table: the name the type is written with, and the size a field gets when
// SetType switches it to that type.
struct FieldTypeInfo
{
    const char* name;
    int defaultSize;
};

// Indexed by type code.
constexpr FieldTypeInfo kFieldTypes[] = {
    {"int", 8},       {"float", 8},  {"Decimal", 9}, {"char", 10},  {"varchar", 50},
    {"DateTime", 8},  {"Text", 16},  {"money", 8},   {"image", 16}, {"nchar", 10},
    {"nvarchar", 50}, {"ntext", 16}, {"bigint", 8},
};

// The bounds check comes before indexing, so a negative code, or one of 13 or more, gives null
// instead of reading past the array; code 12 is the last one found.
const FieldTypeInfo* FindFieldType(int code)
{
    if (code < 0 || code >= static_cast<int>(std::size(kFieldTypes)))
        return nullptr;
    return &kFieldTypes[code];
}

// The counter is function-local static, so it starts at 0 on the first call and the first field
// gets id 1; nothing resets it, so ids only grow for the rest of the run.
int NextFieldId()
{
    static int counter = 0;
    return ++counter;
}
} // namespace

Field::Field() : m_id(NextFieldId()) {}

Field::Field(const Field& other)
    : CObject(other), m_name(other.m_name), m_displayName(other.m_displayName),
      m_defaultValue(other.m_defaultValue), m_typeCode(other.m_typeCode), m_size(other.m_size),
      m_precision(other.m_precision), m_keyFlag(other.m_keyFlag),
      m_foreignKeyFlag(other.m_foreignKeyFlag), m_allowNullFlag(other.m_allowNullFlag),
      m_keyColumnMark(other.m_keyColumnMark), m_frontFieldFlag(other.m_frontFieldFlag),
      m_id(NextFieldId()), m_foreignField(other.m_foreignField)
{
}

// Assigns each argument to its member; the id, table, reserved int and merge mark keep their
// values.
void Field::Set(CString name, CString displayName, int typeCode, int size, int precision,
                Field* foreign, CString defaultValue, bool keyFlag, bool foreignKeyFlag,
                bool allowNullFlag, bool keyColumnMark, bool frontFieldFlag)
{
    m_name = name;
    m_displayName = displayName;
    m_typeCode = typeCode;
    m_size = size;
    m_precision = precision;
    m_foreignField = foreign;
    m_defaultValue = defaultValue;
    m_keyFlag = keyFlag;
    m_foreignKeyFlag = foreignKeyFlag;
    m_allowNullFlag = allowNullFlag;
    m_keyColumnMark = keyColumnMark;
    m_frontFieldFlag = frontFieldFlag;
}

// Works on a copy, so m_name keeps its case.
CString Field::GetLowerName() const
{
    CString lower(m_name);
    lower.MakeLower();
    return lower;
}

// An out-of-range code, such as the -1 that FindTypeCode gives, takes the null branch and yields
// an empty string.
CString Field::GetTypeName() const
{
    const FieldTypeInfo* type = FindFieldType(m_typeCode);
    return type != nullptr ? CString(type->name) : CString();
}

// Scans in code order. No two names in the table are equal ignoring case, so the first match is
// the only one: "VARCHAR" gives 4.
int Field::FindTypeCode(const CString& typeName)
{
    for (int code = 0; code < static_cast<int>(std::size(kFieldTypes)); ++code)
        if (typeName.CompareNoCase(kFieldTypes[code].name) == 0)
            return code;
    return -1;
}

int Field::GetLongestText() const
{
    // "-2147483648", "-9223372036854775808", "-922337203685477.5808".
    constexpr int intText = 11;
    constexpr int bigintText = 20;
    constexpr int moneyText = 21;
    // "dd/mm/yyyy" or "mm/dd/yyyy", as the pages write a date.
    constexpr int dateText = 10;
    // A number that a statement takes as it stands, as a float or a decimal of unknown precision
    // is read: 38 digits at most, the smallest of them after "-0.".
    constexpr int statementNumberText = 41;
    switch (m_typeCode)
    {
    // For a varchar(30) this gives 30; a character size stored as -5 gives 0 through std::max,
    // which counts as no limit.
    case FieldTypeChar:
    case FieldTypeVarchar:
    case FieldTypeNChar:
    case FieldTypeNVarchar:
        return std::max(m_size, 0);
    case FieldTypeInt:
        return intText;
    case FieldTypeBigInt:
        return bigintText;
    case FieldTypeMoney:
        return moneyText;
    case FieldTypeFloat:
        return statementNumberText;
    // Decimal with precision 9 gives 10, nine digits and a sign; precision 0 falls back to the 41
    // of a statement number.
    case FieldTypeDecimal:
        // The scripts make it Decimal(precision, 0): a sign and the digits.
        return m_precision > 0 ? m_precision + 1 : statementNumberText;
    case FieldTypeDateTime:
        return dateText;
    // Text, image, ntext and any code outside the table end up here.
    default:
        return 0;
    }
}

// The early return keeps a size the user set when the same code is set again; with a zero size,
// even the same code loads its default. A varchar(200) set to varchar stays 200, and set to char
// it becomes 10. A code of 20 keeps the old size but is still stored.
void Field::SetType(int code)
{
    if (m_size != 0 && m_typeCode == code)
        return;
    if (const FieldTypeInfo* type = FindFieldType(code))
        m_size = type->defaultSize;
    m_typeCode = code;
}

// Trims a copy, so blanks around m_name stay out of the caption while the name itself keeps them.
void Field::EnsureDisplayName()
{
    if (!m_displayName.IsEmpty())
        return;
    CString name(m_name);
    name.Trim();
    m_displayName = MakeCaption(name);
}

// Both links must exist: a foreign field that is not yet attached to a table gives an empty name.
CString Field::GetForeignTableName() const
{
    if (m_foreignField == nullptr || m_foreignField->m_table == nullptr)
        return CString();
    return m_foreignField->m_table->GetTableName();
}

CString Field::GetForeignFieldName() const
{
    return m_foreignField != nullptr ? m_foreignField->m_name : CString();
}

// Only the foreign field is checked here, so one without a table gives "." followed by its name.
CString Field::GetForeignReference() const
{
    if (m_foreignField == nullptr)
        return CString();
    return GetForeignTableName() + "." + GetForeignFieldName();
}

bool Field::IsKeyOrDeletedFlag() const
{
    return m_keyFlag || IsDeletedFlagField();
}

bool Field::IsDeletedFlagField() const
{
    return m_name == deletedFlagName;
}

// Store and load must match step for step: each member sits at the same position, and the bools go
// through WriteBoolInt and ReadBoolInt. Table and foreign field are written as objects and read
// back as references with ReadRef.
void Field::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_name << m_typeCode << m_size << m_precision << m_reserved;
        WriteBoolInt(ar, m_keyFlag);
        WriteBoolInt(ar, m_foreignKeyFlag);
        ar << m_defaultValue;
        WriteBoolInt(ar, m_allowNullFlag);
        WriteBoolInt(ar, m_keyColumnMark);
        ar.WriteObject(m_table);
        ar << m_displayName;
        ar.WriteObject(m_foreignField);
        WriteBoolInt(ar, m_frontFieldFlag);
        return;
    }
    // A member added after the file's version keeps its default. A version-3 file leaves m_table
    // null, and one of version 8 or below leaves the display name empty for EnsureDisplayName to
    // fill.
    const int version = ArchiveVersion();
    ar >> m_name >> m_typeCode >> m_size >> m_precision >> m_reserved;
    m_keyFlag = ReadBoolInt(ar);
    m_foreignKeyFlag = ReadBoolInt(ar);
    ar >> m_defaultValue;
    m_allowNullFlag = ReadBoolInt(ar);
    m_keyColumnMark = ReadBoolInt(ar);
    if (version > 3)
        m_table = ReadRef<Table>(ar);
    if (version > 8)
        ar >> m_displayName;
    // The foreign field is read at every version, after the gated table and display name, which
    // matches its place in Store.
    m_foreignField = ReadRef<Field>(ar);
    if (version > 83)
        m_frontFieldFlag = ReadBoolInt(ar);
    // Runs on every load, so a display name stored empty also gets the caption.
    EnsureDisplayName();
}
