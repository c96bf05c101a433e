#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/field.h"

class Control;
class QWidget;

/// What dialogs and property pages share: fields declared once and then found by their control id.
/// The controls exist only while the window does, so the object itself needs no display.
///
///     Fields CDlgWave::DeclareFields() {
///       return {Row({
///           Group("基本参数", {
///               Number(IDC_SPEED, "波速 C<sub>p</sub>", "m/s", m_speed).Range(0, 99999),
///               Number(IDC_HEIGHT, "净高:", "mm", m_height).Scale(1000).OnKillFocus([this] { OnHeight(); }),
///               Button(IDC_COMPUTE, "计算", [this] { OnCompute(); }),
///           }),
///           Sketch(IDB_WAVE, "示意图"),
///       })};
///     }
class CForm : public FieldMakers {
public:
    CForm(const CForm&) = delete;
    CForm& operator=(const CForm&) = delete;
    virtual ~CForm();

    /// With `save`, stores every control in its member, or refuses the first one that is at fault and
    /// stores nothing. A number that was not edited keeps its exact value. Otherwise shows the members.
    bool UpdateData(bool save = true);
    /// Like UpdateData(true) without a word to the user: for handlers that run at each keystroke.
    bool TryUpdateData();
    /// Like UpdateData(true), but stores the controls that are not at fault all the same: for handlers that must follow
    /// a choice whatever is typed elsewhere.
    void StoreAcceptable();
    /// Like UpdateData for these controls alone, whatever the others hold. One that is at fault keeps its member.
    void UpdateFields(std::initializer_list<int> ids, bool save = true);

    /// Why a control cannot store what it holds, as the user is told on OK; nothing when it can. For handlers that
    /// say so beside the field while the user types.
    std::optional<std::string> FindFault(int id) const;

    /// Shows `message`, puts the focus on the field and returns false.
    bool Refuse(int id, const std::string& message);

    /// Enables or greys a field with its label and unit.
    void Enable(int id, bool enabled);
    void Enable(std::initializer_list<int> ids, bool enabled);
    /// Enables or greys the input alone.
    void EnableInput(int id, bool enabled);
    void SetReadOnly(int id, bool readOnly);
    void SetFocus(int id);

    std::string GetText(int id) const;
    void SetText(int id, const std::string& text);
    /// Replaces the items of a combo or list, and selects the one that its member names.
    void SetItems(int id, const std::vector<std::string>& items);

    /// Empties an edit, as for a value in which several objects differ; see Field::AllowBlank.
    void SetBlank(int id) { SetText(id, {}); }
    bool IsBlank(int id) const;

    /// The widget that holds the fields, as a parent for further dialogs; null while there is none.
    QWidget* GetWindow() const { return m_widget; }

protected:
    CForm();

    /// The fields from top to bottom. Called each time the window is made.
    virtual Fields DeclareFields() = 0;
    /// Called before the fields are first seen. Shows the members.
    virtual void OnInitDialog() { UpdateData(false); }

    /// Makes the controls, in a widget that the caller gives to its window.
    QWidget* CreateControls();
    void ForgetControls();
    std::vector<QWidget*> GetButtonRowWidgets() const;

private:
    /// Throws std::logic_error for an id that no field has.
    Control& Find(int id) const;

    Field m_root;
    std::vector<std::unique_ptr<Control>> m_controls;
    QWidget* m_widget = nullptr;
};
