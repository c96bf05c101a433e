#include "platform/widgets/field.h"

namespace {

template <class Member, class Value>
Field&& With(Field& field, Member Field::*member, Value value) {
    field.*member = std::move(value);
    return std::move(field);
}

using enum Field::Kind;

}  // namespace

Field&& Field::Range(double min, double max) && { return With(*this, &Field::range, Bounds{min, max}); }
Field&& Field::Scale(double factor) && { return With(*this, &Field::scale, factor); }
Field&& Field::InDegrees() && { return With(*this, &Field::inDegrees, true); }
Field&& Field::Decimals(int count) && { return With(*this, &Field::decimals, count); }
Field&& Field::AllowBlank(bool allow) && { return With(*this, &Field::allowBlank, allow); }
Field&& Field::ReadOnly(bool isReadOnly) && { return With(*this, &Field::readOnly, isReadOnly); }
Field&& Field::Disabled() && { return With(*this, &Field::enabled, false); }
Field&& Field::CountedFrom(int first) && { return With(*this, &Field::firstIndex, first); }
Field&& Field::Columns(int count) && { return With(*this, &Field::columns, count); }
Field&& Field::Labelled(std::string caption) && { return With(*this, &Field::label, std::move(caption)); }
Field&& Field::UnitId(int controlId) && { return With(*this, &Field::unitId, controlId); }
Field&& Field::InButtonRow() && { return With(*this, &Field::inButtonRow, true); }

Field&& Field::OnChange(std::function<void()> handler) && { return With(*this, &Field::onChange, std::move(handler)); }

Field&& Field::OnKillFocus(std::function<void()> handler) && {
    return With(*this, &Field::onKillFocus, std::move(handler));
}

Field FieldMakers::Number(int id, std::string label, std::string unit, NumberRef member) {
    return {.kind = kNumber, .id = id, .label = std::move(label), .unit = std::move(unit), .number = std::move(member)};
}

Field FieldMakers::Integer(int id, std::string label, std::string unit, NumberRef member) {
    return {
        .kind = kInteger, .id = id, .label = std::move(label), .unit = std::move(unit), .number = std::move(member)};
}

Field FieldMakers::Text(int id, std::string label, std::string& member) {
    return {.kind = kText, .id = id, .label = std::move(label), .text = &member};
}

Field FieldMakers::Output(int id, std::string label, std::string unit) {
    return {.kind = kText, .id = id, .label = std::move(label), .unit = std::move(unit), .readOnly = true};
}

Field FieldMakers::Check(int id, std::string label, NumberRef member) {
    return {.kind = kCheck, .id = id, .label = std::move(label), .number = std::move(member)};
}

Field FieldMakers::Radios(NumberRef index, std::vector<RadioChoice> choices) {
    return {.kind = kRadios, .number = std::move(index), .choices = std::move(choices)};
}

Field FieldMakers::Combo(int id, std::string label, NumberRef index, std::vector<std::string> items) {
    return {.kind = kCombo, .id = id, .label = std::move(label), .number = std::move(index), .items = std::move(items)};
}

Field FieldMakers::List(int id, NumberRef index) { return {.kind = kList, .id = id, .number = std::move(index)}; }

Field FieldMakers::Label(std::string text, int id) { return {.kind = kLabel, .id = id, .label = std::move(text)}; }

Field FieldMakers::Button(int id, std::string label, std::function<void()> onClick) {
    return {.kind = kButton, .id = id, .label = std::move(label), .onChange = std::move(onClick)};
}

Field FieldMakers::Sketch(int imageId, std::string caption) {
    return {.kind = kSketch, .id = imageId, .label = std::move(caption)};
}

Field FieldMakers::Swatch(int id, std::string label, std::uint32_t& color) {
    return {.kind = kSwatch, .id = id, .label = std::move(label), .number = color};
}

Field FieldMakers::Grid(int id, CGridCtrl& grid) { return {.kind = kGrid, .id = id, .grid = &grid}; }

Field FieldMakers::Group(std::string title, Fields fields) {
    return {.kind = kPanel, .label = std::move(title), .children = std::move(fields)};
}

Field FieldMakers::Column(Fields fields) { return Group({}, std::move(fields)); }

Field FieldMakers::Row(Fields fields) {
    const int count = static_cast<int>(fields.size());
    return Column(std::move(fields)).Columns(count);
}
