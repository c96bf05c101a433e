#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class CGridCtrl;

/// A member of any arithmetic or enumeration type, read and written as a double.
struct NumberRef {
    NumberRef() = default;
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> NumberRef(T& member)
        : get([&member] { return static_cast<double>(member); }),
          set([&member](double value) { member = static_cast<T>(static_cast<Plain<T>>(value)); }) {}

    std::function<double()> get;
    std::function<void(double)> set;

private:
    template <class T>
    using Plain = std::conditional_t<std::is_enum_v<T>, int, T>;
};

/// One button of a radio group.
struct RadioChoice {
    int id;
    std::string label;
};

/// The declaration of a control, or of a container of controls. Layout, data exchange and the range
/// check all follow from it. FieldMakers makes one; the modifiers refine it.
///
/// Labels, units and notes may hold <sub> and <sup>; any other text is shown as it stands.
struct Field {
    enum class Kind {
        kNumber,
        kInteger,
        kText,
        kCheck,
        kRadios,
        kCombo,
        kList,
        kLabel,
        kButton,
        kSketch,
        kSwatch,
        kGrid,
        kPanel
    };
    struct Bounds {
        double min;
        double max;
    };

    /// The values that the field accepts, bounds included, in the unit that it shows.
    Field&& Range(double min, double max) &&;
    /// Shows the member times `factor`: 1000 for metres shown as millimetres.
    Field&& Scale(double factor) &&;
    /// Shows a member that is kept in radians in degrees.
    Field&& InDegrees() &&;
    /// Shows a fixed number of decimals.
    Field&& Decimals(int count) &&;
    /// An empty text is accepted and leaves the member alone; see CForm::SetBlank.
    Field&& AllowBlank(bool allow = true) &&;
    Field&& ReadOnly(bool isReadOnly = true) &&;
    Field&& Disabled() &&;
    /// The member's value for the first choice of a radio group, combo or list; 0 unless given.
    Field&& CountedFrom(int first) &&;
    /// Lays a container, a radio group or a list out in `count` columns.
    Field&& Columns(int count) &&;
    /// Gives a radio group a label in front of it.
    Field&& Labelled(std::string caption) &&;
    /// Gives the unit a control id of its own.
    Field&& UnitId(int controlId) &&;
    /// Puts a button beside OK and Cancel.
    Field&& InButtonRow() &&;
    /// Called when the user, not the program, types, clicks or chooses.
    Field&& OnChange(std::function<void()> handler) &&;
    /// Called when the focus leaves an edit in which the user has typed.
    Field&& OnKillFocus(std::function<void()> handler) &&;

    Kind kind;
    int id = 0;
    std::string label = {};
    std::string unit = {};
    NumberRef number = {};
    std::string* text = nullptr;
    CGridCtrl* grid = nullptr;
    std::vector<std::string> items = {};
    std::vector<RadioChoice> choices = {};
    std::vector<Field> children = {};
    std::optional<Bounds> range = {};
    std::optional<int> decimals = {};
    double scale = 1;
    int unitId = 0;
    int firstIndex = 0;
    int columns = 1;
    bool inDegrees = false;
    bool allowBlank = false;
    bool readOnly = false;
    bool enabled = true;
    bool inButtonRow = false;
    std::function<void()> onChange = {};
    std::function<void()> onKillFocus = {};
};

using Fields = std::vector<Field>;

/// The vocabulary in which dialogs and pages declare their fields. Bound members must outlive the window.
struct FieldMakers {
    static Field Number(int id, std::string label, std::string unit, NumberRef member);
    static Field Integer(int id, std::string label, std::string unit, NumberRef member);
    static Field Text(int id, std::string label, std::string& member);
    /// A read-only text without a member; CForm::SetText fills it.
    static Field Output(int id, std::string label, std::string unit = {});
    static Field Check(int id, std::string label, NumberRef member);
    /// These three keep the index of the choice. A member that is no index of theirs shows no choice,
    /// and stays as it is until the user makes one.
    static Field Radios(NumberRef index, std::vector<RadioChoice> choices);
    static Field Combo(int id, std::string label, NumberRef index, std::vector<std::string> items = {});
    static Field List(int id, NumberRef index);
    static Field Label(std::string text, int id = 0);
    static Field Button(int id, std::string label, std::function<void()> onClick);
    /// An image resource at its own size, above its caption.
    static Field Sketch(int imageId, std::string caption = {});
    /// A patch of the colour 0x00BBGGRR.
    static Field Swatch(int id, std::string label, std::uint32_t& color);
    static Field Grid(int id, CGridCtrl& grid);

    /// A titled frame around fields, one below the other unless it is given Columns.
    static Field Group(std::string title, Fields fields);
    static Field Column(Fields fields);
    static Field Row(Fields fields);
};
