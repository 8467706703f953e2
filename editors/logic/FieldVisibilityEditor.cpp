/*
 * Edits, for one page file, how each control's field shows and the file's title. Load gathers the
 * page's controls, plus a map form's top and bottom input controls, into m_candidates, and
 * FillList turns each into a row showing the kind its stored record gives. SelectRow makes a row's
 * record current, creating an unstored one when the file has none; ToggleRadio sets the three
 * flags, and Update writes the chosen kind into the record and adds it to the file. A record made
 * by SelectRow belongs to the editor until Update stores it, and DropNewRecord frees it on
 * reselection, Close and destruction.
 */
#include "editors/logic/FieldVisibilityEditor.h"

#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/MapForm.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/TypedText.h"
#include "platform/core/MessageBox.h"

namespace
{
// The radios in the order their flags are tested, with the kind each stands for.
struct Radio
{
    int id;
    int kind;
};
// The order matters twice: KindToStore returns the kind of the first flag set, and ToggleRadio
// pairs each entry by index with m_editable, m_readOnly and m_invisible, so an entry added here
// needs a flag at the same index.
constexpr Radio Radios[] = {
    {FieldVisibilityEditor::EditableRadio, FieldVisibility::Editable},
    {FieldVisibilityEditor::ReadOnlyRadio, FieldVisibility::ReadOnly},
    {FieldVisibilityEditor::InvisibleRadio, FieldVisibility::Invisible},
};

// Skips null controls and controls whose data says they were added by sync; a control with no data
// at all is kept.
void AppendCandidates(std::vector<FieldRep*>& candidates, const std::vector<FieldRep*>& reps)
{
    for (FieldRep* rep : reps)
        if (rep != nullptr &&
            !(rep->GetFieldRepData() != nullptr && rep->GetFieldRepData()->IsAddedBySync()))
            candidates.push_back(rep);
}
} // namespace

FieldVisibilityEditor::FieldVisibilityEditor(FormInterface& page, AspFile* file)
    : m_page(page), m_file(file)
{
}

FieldVisibilityEditor::~FieldVisibilityEditor()
{
    // Only a record created by SelectRow and never stored is freed; records found in the file are
    // left to the file.
    DropNewRecord();
}

std::vector<ListColumn> FieldVisibilityEditor::GetColumns()
{
    return {{"", 0}, {"Field Name", 40}, {"Field Property", 25}};
}

const std::vector<ToolTip>& FieldVisibilityEditor::GetToolTips()
{
    static const std::vector<ToolTip> tips = WithToolTipStrings({
        {TitleBox, 62920, "Selected file name"},
        {EditableRadio, 62921, "Make field editable"},
        {ReadOnlyRadio, 62922, "Make field readonly"},
        {InvisibleRadio, 62923, "Make field invisible"},
        {UpdateButton, 62924, "Update field visibility"},
        {ClearButton, 62925, "Clear selection"},
        {FieldList, 62926, "List of fields"},
        {IDOK, 62927, "OK"},
        {HelpButton, 62928, "Help for managing field visibility"},
    });
    return tips;
}

void FieldVisibilityEditor::Load()
{
    // Cleared first so that a second Load does not append the same controls twice.
    m_candidates.clear();
    AppendCandidates(m_candidates, m_page.GetFieldReps());
    // Only a map form adds its top and bottom input controls, after the page's own, so the page's
    // controls come first in the list.
    if (auto* map = dynamic_cast<MapForm*>(&m_page))
    {
        AppendCandidates(m_candidates, map->GetTopInputFieldReps());
        AppendCandidates(m_candidates, map->GetBottomInputFieldReps());
    }
    // Editing stays disabled until a row is selected.
    EnableEditing(false);
    m_states.Enable(FieldList, m_file != nullptr);
    m_states.Enable(TitleBox, m_file != nullptr);
    m_rows.clear();
    // Without a file the rows stay empty, and the list and title box were disabled above.
    if (m_file == nullptr)
        return;
    m_states.SetText(TitleBox, m_file->GetPageTitle());
    m_states.SetText(SelectedFile, m_file->GetRelativeUrl(FALSE, FALSE));
    FillList();
}

void FieldVisibilityEditor::FillList()
{
    m_rows.clear();
    for (FieldRep* rep : m_candidates)
    {
        // A field with no record in the file shows as Editable; a record driven by data shows that
        // text instead of its kind name.
        const FieldVisibility* record = m_file->FindFieldVisibility(rep->GetField());
        CString property = "Editable";
        if (record != nullptr)
            property = record->GetVisibilityData() != nullptr
                           ? CString("Visibility depends on Data")
                           : record->GetVisibilityName();
        ListRow row;
        row.cells = {"", m_page.GetQualifiedFieldName(rep), property};
        // The row's data is its index, which is also the index into m_candidates that SelectRow
        // uses.
        row.data = static_cast<int>(m_rows.size());
        m_rows.push_back(row);
    }
}

void FieldVisibilityEditor::EnableEditing(bool enabled)
{
    for (const Radio& radio : Radios)
        m_states.Enable(radio.id, enabled);
    m_states.Enable(UpdateButton, enabled);
    m_states.Enable(ClearButton, enabled);
}

void FieldVisibilityEditor::ShowKind(int kind)
{
    for (const Radio& radio : Radios)
        m_states.SetCheck(radio.id, radio.kind == kind);
}

void FieldVisibilityEditor::DropNewRecord()
{
    // The pointer is cleared even when the record belongs to the file, so a later call cannot free
    // it.
    if (m_currentIsNew)
        delete m_current;
    m_current = nullptr;
    m_currentIsNew = false;
}

void FieldVisibilityEditor::SelectRow(int row)
{
    if (m_file == nullptr || row < 0 || row >= static_cast<int>(m_candidates.size()))
        return;
    // The previous row's unstored record is freed first, and m_chosen is reset so an earlier radio
    // click does not count for this row.
    DropNewRecord();
    m_chosen = false;
    m_selectedRow = row;
    for (const Radio& radio : Radios)
        m_states.Enable(radio.id, true);
    m_states.Enable(AssignDataButton, true);
    m_states.Enable(RemoveDataButton, true);
    // Passing -1 unchecks all three radios, since no entry's kind equals -1.
    ShowKind(-1);
    Field* field = m_candidates[static_cast<size_t>(row)]->GetField();
    m_current = m_file->FindFieldVisibility(field);
    // The new record is not added to the file here; only Update stores it, so selecting a row and
    // leaving it leaves the file unchanged.
    if (m_current == nullptr)
    {
        m_current = new FieldVisibility(field);
        m_currentIsNew = true;
    }
    // A record driven by data keeps its kind, so its radios stay unchecked and disabled; otherwise
    // its stored kind is checked.
    if (m_current->GetVisibilityData() == nullptr)
        ShowKind(m_current->GetVisibilityKind());
    else
        for (const Radio& radio : Radios)
            m_states.Enable(radio.id, false);
    m_states.Enable(UpdateButton, true);
    m_states.Enable(ClearButton, true);
}

bool FieldVisibilityEditor::IsFlagSet(int id) const
{
    switch (id)
    {
    case EditableRadio:
        return m_editable;
    case ReadOnlyRadio:
        return m_readOnly;
    case InvisibleRadio:
        return m_invisible;
    default:
        return false;
    }
}

void FieldVisibilityEditor::ToggleRadio(int id)
{
    bool* flags[] = {&m_editable, &m_readOnly, &m_invisible};
    bool* toggled = nullptr;
    // Maps the clicked id to its flag by index; an id not in Radios does nothing.
    for (size_t i = 0; i < std::size(Radios); ++i)
        if (Radios[i].id == id)
            toggled = flags[i];
    if (toggled == nullptr)
        return;
    *toggled = !*toggled;
    // A click counts as a choice only while a record is current.
    m_chosen = m_current != nullptr;
    ShowKind(-1);
    // Turning a flag off leaves every radio unchecked and the other flags as they were.
    if (!*toggled)
        return;
    // Turning one on clears the other two: with ReadOnly set, clicking Invisible sets m_invisible,
    // clears m_readOnly and checks only the Invisible radio.
    for (size_t i = 0; i < std::size(Radios); ++i)
        *flags[i] = flags[i] == toggled;
    m_states.SetCheck(id, true);
}

void FieldVisibilityEditor::Update()
{
    if (m_current != nullptr && m_file != nullptr)
    {
        // A record driven by data keeps its kind; it is only added to the file.
        if (m_current->GetVisibilityData() == nullptr)
            m_current->SetVisibilityKind(KindToStore());
        // The check keeps a record already in the file from being added twice; once added the file
        // holds it, so m_currentIsNew is cleared and DropNewRecord will not free it.
        if (!m_file->HasFieldVisibility(m_current))
            m_file->AddFieldVisibility(m_current);
        m_currentIsNew = false;
    }
    // The selection is dropped whether or not anything was stored, and the list is refilled so the
    // row shows its new kind.
    m_current = nullptr;
    m_chosen = false;
    m_selectedRow = -1;
    ShowKind(-1);
    if (m_file != nullptr)
        FillList();
    EnableEditing(false);
}

int FieldVisibilityEditor::KindToStore() const
{
    // The flags are not reset by SelectRow, Clear or Update, so the first flag set in Radios order
    // wins; with none set the record keeps its own kind.
    for (const Radio& radio : Radios)
        if (IsFlagSet(radio.id))
            return radio.kind;
    return m_current->GetVisibilityKind();
}

bool FieldVisibilityEditor::HasChoiceNotTaken() const
{
    // Example: a record stored as Editable, with Invisible clicked for it, gives KindToStore
    // Invisible, which differs, so the choice is not taken yet.
    return m_chosen && m_current != nullptr && m_current->GetVisibilityData() == nullptr &&
           KindToStore() != m_current->GetVisibilityKind();
}

bool FieldVisibilityEditor::TakeOrDropChoice()
{
    if (!HasChoiceNotTaken())
        return true;
    // The prompt names the field by the selected row's second cell; any answer but Yes or No
    // returns false so the dialog stays open.
    switch (AskAboutEditedItem("page control visibility of",
                               m_rows[static_cast<size_t>(m_selectedRow)].cells[1],
                               /*isNew=*/false))
    {
    case IDYES:
        Update();
        return true;
    case IDNO:
        return true;
    default:
        return false;
    }
}

void FieldVisibilityEditor::Clear()
{
    // The flags are kept, so a later Update still stores the kind they give.
    m_chosen = false;
    ShowKind(-1);
    m_selectedRow = -1;
    EnableEditing(false);
}

void FieldVisibilityEditor::LeaveTitle(const CString& title)
{
    m_states.SetText(TitleBox, title);
    // The title goes to the file at once, not on Update.
    if (m_file != nullptr)
        m_file->SetTitle(title);
}

void FieldVisibilityEditor::TakeTitle(const CString& shown)
{
    // Only a text that differs from what the box last took is passed on.
    if (shown != m_states.GetText(TitleBox))
        LeaveTitle(shown);
}

int FieldVisibilityEditor::AskAboutTitle(const CString& shown) const
{
    // IDNO means there is nothing to ask: no file, or the text was already taken.
    if (m_file == nullptr || shown == m_states.GetText(TitleBox))
        return IDNO;
    return AskAboutEditedItem("file header", shown, /*isNew=*/false);
}

void FieldVisibilityEditor::Close()
{
    // After this the destructor finds nothing to free, as m_currentIsNew is cleared.
    DropNewRecord();
}
