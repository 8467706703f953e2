/*
 * Keeps the registry of dialog templates by resource id and builds a template's controls as Qt
 * widgets, each attached to a CWnd handle and registered as a dialog item. CreateControls makes
 * the widgets in template order, puts runs of radio buttons into button groups and then lays the
 * widgets out. A template without a layout description goes to FlowControls, which pairs each
 * static with the field after it in a two-column grid. Otherwise LayoutBuilder walks the
 * DialogLayout tree, claiming controls by id through one placed flag per widget, and puts any left
 * over at the bottom. The widgets vector stays index-aligned with the template's controls
 * throughout.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/GdiObjects.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/Wnd.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <map>
#include <memory>
#include <utility>

namespace
{
std::map<UINT, DialogTemplate>& Templates()
{
    // Function-local static: one template per resource id for the whole process.
    static std::map<UINT, DialogTemplate> templates;
    return templates;
}

// The kinds that a static just before them labels in FlowControls.
bool TakesLabel(ControlKind kind)
{
    switch (kind)
    {
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
    case ControlKind::ComboBox:
    case ControlKind::EditComboBox:
    case ControlKind::ListBox:
    case ControlKind::ListCtrl:
    case ControlKind::TreeCtrl:
    case ControlKind::Custom:
        return true;
    default:
        return false;
    }
}

bool IsPushButton(const DialogControl& control)
{
    return control.kind == ControlKind::PushButton || control.kind == ControlKind::DefPushButton;
}

bool GoesToButtonRow(const DialogControl& control)
{
    // OK and Cancel are recognized by id, and only when they are push buttons.
    return IsPushButton(control) && (control.id == IDOK || control.id == IDCANCEL);
}

// Help stands after OK and Cancel in the button row.
bool IsHelpButton(const DialogControl& control)
{
    return IsPushButton(control) && control.caption == "Help";
}

// Puts the layout on the container; a container that has one already gets it in a body widget.
void InstallLayout(QWidget* container, QLayout* layout)
{
    // A container with no layout simply takes this one.
    if (container->layout() == nullptr)
    {
        container->setLayout(layout);
        return;
    }
    // The body widget becomes one more item of the existing layout, so earlier contents are kept
    // above it.
    auto* body = new QWidget(container);
    body->setLayout(layout);
    container->layout()->addWidget(body);
}

// A field's label keeps its text on one line beside the field, and names the field (its buddy).
void LabelField(QWidget* label, QWidget* field)
{
    if (auto* text = qobject_cast<QLabel*>(label))
    {
        text->setWordWrap(false);
        text->setBuddy(field);
    }
}

// Lays the controls out as they are made: label and field pairs in a two-column grid, other
// controls across both columns, IDOK, IDCANCEL and then Help in a row at the bottom right.
class TemplateLayout
{
public:
    // The column holds the grid, then a stretch, then the button row. The stretch keeps the fields
    // at the top and the buttons at the bottom, and the row's leading stretch pushes its buttons
    // to the right.
    explicit TemplateLayout(QWidget* container)
        : m_grid(new QGridLayout), m_buttons(new QHBoxLayout)
    {
        auto* column = new QVBoxLayout;
        column->addLayout(m_grid);
        column->addStretch();
        m_buttons->addStretch();
        column->addLayout(m_buttons);
        InstallLayout(container, column);
    }

    void AddPair(QWidget* label, QWidget* field)
    {
        LabelField(label, field);
        m_grid->addWidget(label, m_row, 0);
        m_grid->addWidget(field, m_row, 1);
        ++m_row;
    }
    // The widget spans both columns of its own grid row.
    void AddWide(QWidget* widget) { m_grid->addWidget(widget, m_row++, 0, 1, 2); }
    void AddButton(QWidget* button) { m_buttons->addWidget(button); }

private:
    QGridLayout* m_grid;
    QHBoxLayout* m_buttons;
    int m_row = 0;
};

// Places the controls of a template without a layout, in template order.
void FlowControls(const DialogTemplate& dialogTemplate, const std::vector<QWidget*>& widgets,
                  QWidget* container)
{
    // pendingLabel holds a static until the next control shows whether it labels a field or stands
    // alone.
    TemplateLayout layout(container);
    QWidget* pendingLabel = nullptr;
    QWidget* help = nullptr;
    for (std::size_t index = 0; index < widgets.size(); ++index)
    {
        // widgets[index] was made for controls[index], so both vectors share one index.
        const DialogControl& control = dialogTemplate.controls[index];
        QWidget* widget = widgets[index];
        // For example, Static then Edit gives one label and field row; Static then CheckBox gives
        // two wide rows, the static's first.
        if (pendingLabel != nullptr && TakesLabel(control.kind))
        {
            layout.AddPair(pendingLabel, widget);
            pendingLabel = nullptr;
            continue;
        }
        if (pendingLabel != nullptr)
        {
            layout.AddWide(pendingLabel);
            pendingLabel = nullptr;
        }
        // When two statics follow each other, the first one goes wide as the second arrives.
        if (control.kind == ControlKind::Static)
            pendingLabel = widget;
        else if (GoesToButtonRow(control))
            layout.AddButton(widget);
        else if (IsHelpButton(control) && help == nullptr)
            help = widget;
        else
            layout.AddWide(widget);
    }
    if (pendingLabel != nullptr)
        layout.AddWide(pendingLabel);
    // Help is added after the loop, so it follows OK and Cancel whatever their template order.
    if (help != nullptr)
        layout.AddButton(help);
}

void ShowBitmapResource(const DialogTemplate& dialogTemplate, const DialogControl& control,
                        QLabel* picture)
{
    // A bitmap that does not load leaves the picture empty and logs the dialog and control ids.
    const QImage image = LoadBitmapResource(control.bitmap);
    if (image.isNull())
    {
        qWarning("Dialog %u: the bitmap %u of control %d does not load", dialogTemplate.resourceId,
                 control.bitmap, control.id);
        return;
    }
    picture->setPixmap(QPixmap::fromImage(image));
}

// The kinds that take a stretch factor of 1 in the built layouts.
bool Grows(ControlKind kind)
{
    switch (kind)
    {
    case ControlKind::MultiLineEdit:
    case ControlKind::ListBox:
    case ControlKind::ListCtrl:
    case ControlKind::TreeCtrl:
    case ControlKind::TabCtrl:
    case ControlKind::Custom:
        return true;
    default:
        return false;
    }
}

// Builds the Qt layouts of a template's layout description over the widgets made for its
// controls (widgets[i] for controls[i]).
class LayoutBuilder
{
public:
    LayoutBuilder(const DialogTemplate& dialogTemplate, const std::vector<QWidget*>& widgets)
        : m_template(dialogTemplate), m_widgets(widgets), m_placed(widgets.size(), false)
    {
    }

    QBoxLayout* Build()
    {
        // A root that is neither a Row nor a Column is wrapped in a one-item column, so Build
        // always returns a box.
        const DialogLayout& root = m_template.layout;
        QBoxLayout* box =
            root.kind == DialogLayout::Kind::Row || root.kind == DialogLayout::Kind::Column
                ? BuildBox(root, /*isRoot=*/true).box
                : BuildBox(Lay::Column({root}), /*isRoot=*/true).box;
        // Unclaimed controls are appended after the layout in template order; only the visible
        // ones are reported.
        for (std::size_t index = 0; index < m_widgets.size(); ++index)
        {
            if (!m_placed[index])
            {
                // A hidden control needs no place; it waits at the bottom unremarked.
                if (!m_template.controls[index].hidden)
                    qWarning("Dialog %u: the layout leaves out control %d; it goes at the bottom",
                             m_template.resourceId, m_template.controls[index].id);
                box->addWidget(m_widgets[index]);
            }
        }
        return box;
    }

private:
    struct Built
    {
        QWidget* widget = nullptr;
        QBoxLayout* box = nullptr;
        bool grows = false;
        bool stretch = false;
    };

    // The first control of the id not placed yet; -1 when there is none.
    int Take(int id)
    {
        // Repeated ids are claimed in template order, so a layout that names id 1001 twice places
        // the first and then the second control with that id.
        for (std::size_t index = 0; index < m_widgets.size(); ++index)
        {
            if (!m_placed[index] && m_template.controls[index].id == id)
            {
                m_placed[index] = true;
                return static_cast<int>(index);
            }
        }
        qWarning("Dialog %u: the layout names control %d, which the template has no more of",
                 m_template.resourceId, id);
        return -1;
    }

    // The label of the field's control at index: the static just before it, when not placed.
    QWidget* TakeLabel(int index)
    {
        // Only the static immediately before the field counts, and only while it is unclaimed; a
        // static the layout placed earlier is never taken twice.
        const int before = index - 1;
        if (before < 0 || m_placed[static_cast<std::size_t>(before)] ||
            m_template.controls[static_cast<std::size_t>(before)].kind != ControlKind::Static)
            return nullptr;
        m_placed[static_cast<std::size_t>(before)] = true;
        return m_widgets[static_cast<std::size_t>(before)];
    }

    Built Build(const DialogLayout& node)
    {
        switch (node.kind)
        {
        case DialogLayout::Kind::Control:
        {
            // A missing control yields an empty Built, which BuildBox skips.
            const int index = Take(node.id);
            if (index < 0)
                return {};
            const auto at = static_cast<std::size_t>(index);
            return {m_widgets[at], nullptr, Grows(m_template.controls[at].kind)};
        }
        case DialogLayout::Kind::Field:
        {
            // A Field outside a column's grid (in a Row) is a row of its own: label at natural
            // width, field stretched.
            auto* row = new QHBoxLayout;
            const bool grows = AddField(node.id,
                                        [row](QWidget* label, QWidget* field)
                                        {
                                            if (label != nullptr)
                                                row->addWidget(label);
                                            row->addWidget(field, 1);
                                        });
            return {nullptr, row, grows};
        }
        case DialogLayout::Kind::Row:
        case DialogLayout::Kind::Column:
            return BuildBox(node, /*isRoot=*/false);
        case DialogLayout::Kind::Group:
        {
            // The group widget is claimed before its items, so its id cannot be taken by a control
            // inside it. If the id is missing, the inner column stands in the group's place
            // without a frame.
            const int index = Take(node.id);
            Built inner = BuildBox(Lay::Column(node.items), /*isRoot=*/false);
            if (index < 0)
                return inner;
            QWidget* group = m_widgets[static_cast<std::size_t>(index)];
            group->setLayout(inner.box);
            return {group, nullptr, inner.grows};
        }
        case DialogLayout::Kind::Buttons:
        case DialogLayout::Kind::ButtonColumn:
        {
            // A button row starts with a stretch and so sits at the right; a button column ends
            // with one and so sits at the top.
            const bool across = node.kind == DialogLayout::Kind::Buttons;
            QBoxLayout* bar = across ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                     : static_cast<QBoxLayout*>(new QVBoxLayout);
            if (across)
                bar->addStretch();
            for (const DialogLayout& button : node.items)
            {
                const int index = Take(button.id);
                if (index >= 0)
                    bar->addWidget(m_widgets[static_cast<std::size_t>(index)]);
            }
            if (!across)
                bar->addStretch();
            return {nullptr, bar, false};
        }
        case DialogLayout::Kind::Stretch:
            // A stretch carries neither a widget nor a box; grows and stretch both set lets
            // BuildBox add a stretch item.
            return {nullptr, nullptr, true, true};
        }
        return {};
    }

    // Takes the field's control and its label and hands them to place; true when it grows.
    template <typename Place> bool AddField(int id, Place place)
    {
        const int index = Take(id);
        if (index < 0)
            return false;
        QWidget* label = TakeLabel(index);
        // With no label, LabelField does nothing, since qobject_cast of null returns null.
        LabelField(label, m_widgets[static_cast<std::size_t>(index)]);
        place(label, m_widgets[static_cast<std::size_t>(index)]);
        return Grows(m_template.controls[static_cast<std::size_t>(index)].kind);
    }

    Built BuildBox(const DialogLayout& node, bool isRoot)
    {
        // Every kind but Row builds a vertical box, including the wrapped root.
        const bool column = node.kind != DialogLayout::Kind::Row;
        QBoxLayout* box = column ? static_cast<QBoxLayout*>(new QVBoxLayout)
                                 : static_cast<QBoxLayout*>(new QHBoxLayout);
        // Only the root keeps Qt's default margins, so nested boxes do not add spacing around
        // themselves.
        if (!isRoot)
            box->setContentsMargins(0, 0, 0, 0);
        // A dialog whose controls keep their height keeps them at the top, its buttons at the
        // bottom.
        const bool rootStretch = isRoot && !AnyGrows(node);
        const bool trailingBar =
            !node.items.empty() && node.items.back().kind == DialogLayout::Kind::Buttons;
        bool grows = false;
        QGridLayout* fields = nullptr;
        int fieldRows = 0;
        for (const DialogLayout& item : node.items)
        {
            // Consecutive Fields in a column share one grid so that their labels line up; any
            // other item resets fields, and the next Field starts a new grid.
            if (column && item.kind == DialogLayout::Kind::Field)
            {
                if (fields == nullptr)
                {
                    fields = new QGridLayout;
                    // Column 1 takes all extra width, so fields widen while labels keep their
                    // size.
                    fields->setColumnStretch(1, 1);
                    box->addLayout(fields);
                    fieldRows = 0;
                }
                const int row = fieldRows++;
                const bool tall = AddField(item.id,
                                           [fields, row](QWidget* label, QWidget* field)
                                           {
                                               if (label != nullptr)
                                                   fields->addWidget(label, row, 0);
                                               fields->addWidget(field, row, 1);
                                           });
                if (tall)
                {
                    // A tall field's row takes the extra height, its label stays at the top, and
                    // the grid gets stretch in the box.
                    fields->setRowStretch(row, 1);
                    if (QLayoutItem* label = fields->itemAtPosition(row, 0))
                        label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
                    box->setStretchFactor(fields, 1);
                    grows = true;
                }
                continue;
            }
            fields = nullptr;
            // In a root with no growing control and a button bar last, the stretch goes just
            // before the bar. The controls then stay at the top and the bar at the bottom; without
            // a trailing bar, the stretch goes at the end instead.
            if (rootStretch && trailingBar && &item == &node.items.back())
                box->addStretch(1);
            const Built built = Build(item);
            // A stretch in a row widens; only a column's stretch makes its box taller.
            grows = grows || (built.grows && (column || !built.stretch));
            if (built.stretch)
                box->addStretch(1);
            else if (built.widget != nullptr)
                box->addWidget(built.widget, built.grows ? 1 : 0);
            else if (built.box != nullptr)
                box->addLayout(built.box, built.grows ? 1 : 0);
        }
        if (rootStretch && !trailingBar)
            box->addStretch(1);
        return {nullptr, box, grows};
    }

    // Whether any control the node names grows (a look ahead that takes nothing).
    bool AnyGrows(const DialogLayout& node) const
    {
        // A Stretch counts as growing; Control and Field nodes look up every control with their
        // id.
        if (node.kind == DialogLayout::Kind::Stretch)
            return true;
        if (node.kind == DialogLayout::Kind::Control || node.kind == DialogLayout::Kind::Field)
        {
            for (const DialogControl& control : m_template.controls)
                if (control.id == node.id && Grows(control.kind))
                    return true;
        }
        for (const DialogLayout& item : node.items)
            if (AnyGrows(item) &&
                (node.kind != DialogLayout::Kind::Row || item.kind != DialogLayout::Kind::Stretch))
                return true;
        return false;
    }

    // Both references must outlive the builder; CreateControls uses it only within a single
    // expression.
    const DialogTemplate& m_template;
    const std::vector<QWidget*>& m_widgets;
    std::vector<bool> m_placed;
};
} // namespace

void RegisterDialogTemplate(const DialogTemplate& dialogTemplate)
{
    // Registering an id again replaces the stored template in place, so a pointer from
    // FindDialogTemplate then sees the new contents.
    Templates().insert_or_assign(dialogTemplate.resourceId, dialogTemplate);
}

const DialogTemplate* FindDialogTemplate(UINT resourceId)
{
    const auto it = Templates().find(resourceId);
    return it != Templates().end() ? &it->second : nullptr;
}

std::vector<const DialogTemplate*> RegisteredDialogTemplates()
{
    std::vector<const DialogTemplate*> templates;
    // std::map order lists the templates by ascending resource id.
    for (const auto& [id, dialogTemplate] : Templates())
        templates.push_back(&dialogTemplate);
    return templates;
}

void CWnd::CreateControls(const DialogTemplate& dialogTemplate)
{
    CreateControls(dialogTemplate, GetSafeHwnd());
}

void CWnd::CreateControls(const DialogTemplate& dialogTemplate, HWND container)
{
    std::vector<QWidget*> widgets;
    QButtonGroup* radioGroup = nullptr;
    for (const DialogControl& control : dialogTemplate.controls)
    {
        QWidget* widget = CreateControlWidget(control.kind, control.caption, container);
        std::unique_ptr<CWnd> handle = CreateControlHandle(control.kind);
        handle->Attach(widget);
        // WS_VISIBLE is set with the kind's style; hidden controls are hidden again below.
        handle->ModifyStyle(0, ControlStyle(control.kind) | WS_CHILD | WS_VISIBLE);
        // The size is a minimum only and applies as soon as either side is positive; width 80 with
        // height 0 gives a minimum of 80 by 0.
        if (control.width > 0 || control.height > 0)
        {
            widget->setMinimumSize(control.width, control.height);
        }
        // AddDlgItem takes over the handle, which looks the control up by its id from then on.
        AddDlgItem(control.id, std::move(handle));
        if (control.kind == ControlKind::RadioButton)
        {
            // A radio button starts a new group when it carries the group flag or when the control
            // before it was not a radio button. For R1 (group), R2, a check box, R3, the groups
            // are {R1, R2} and {R3}.
            if (radioGroup == nullptr || control.group)
            {
                radioGroup = new QButtonGroup(container);
            }
            radioGroup->addButton(static_cast<QAbstractButton*>(widget));
        }
        else
        {
            radioGroup = nullptr;
        }
        if (control.hidden)
        {
            widget->hide();
        }
        if (control.kind == ControlKind::Picture && control.bitmap != 0)
        {
            ShowBitmapResource(dialogTemplate, control, static_cast<QLabel*>(widget));
        }
        widgets.push_back(widget);
    }
    // A declared list's highlighted row is the one its commands take: it shows also while the
    // focus is elsewhere.
    for (const RowList& declared : dialogTemplate.rowLists)
    {
        // Ids that do not name a CListCtrl are passed over.
        if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(declared.list)))
            list->ModifyStyle(0, LVS_SHOWSELALWAYS);
    }
    // An empty layout description means the controls are placed by FlowControls.
    if (dialogTemplate.layout.items.empty())
    {
        FlowControls(dialogTemplate, widgets, container);
    }
    else
    {
        InstallLayout(container, LayoutBuilder(dialogTemplate, widgets).Build());
    }
}
