#include "dxf/reader.h"

#include <algorithm>
#include <iterator>

#include "dxf/mtext.h"
#include "platform/foundation/angle.h"
#include "platform/host/drawing/shapes.h"

namespace dxf {
namespace {

/// The group codes. Those of a point's y and z are kYOffset and twice that above the code of its x.
enum Code {
    kText = 1,
    kName = 2,
    kTextChunk = 3,
    kFontName = 7,
    kLayerName = 8,
    kCodePage = 3,
    kVariable = 9,
    kFirstPoint = 10,
    kSecondPoint = 11,
    kRadius = 40,
    kTextHeight = 40,
    kMTextBoxHeight = 43,
    kPolyLineWidth = 43,
    kRotation = 50,
    kStartAngle = 50,
    kEndAngle = 51,
    kColor = 62,
    kFlags = 70,
    kVertexCount = 90,
};
constexpr int kYOffset = 10;

/// The values of one entity. Asking for one that is missing without a fallback, or for a number that is none,
/// makes the entity faulty.
class Entity {
public:
    Entity(const Record& record, const TextCoding& coding) : m_record(record), m_coding(coding) {}

    bool IsFaulty() const { return m_faulty; }

    double Number(int code, std::optional<double> fallback = {}) { return Get(code, ParseDouble, fallback); }
    int Integer(int code, std::optional<int> fallback = {}) { return Get(code, ParseInt, fallback); }
    double Angle(int code) { return Number(code) * Radians(1); }

    CString Text(int code, std::optional<CString> fallback = {}) {
        return Get(
            code, [this](std::string_view bytes) { return std::optional(DecodeText(bytes, m_coding)); },
            std::move(fallback));
    }

    /// The drawing is plane, so z need only be a number, if it is given.
    KWPoint Point(int xCode) {
        Number(xCode + 2 * kYOffset, 0);
        return {Number(xCode), Number(xCode + kYOffset)};
    }

    /// The points of all groups 10, each with its group 20.
    std::vector<KWPoint> Vertices() {
        std::vector<KWPoint> points;
        bool awaitsY = false;
        for (const auto& [code, value] : m_record.groups) {
            if (code != kFirstPoint && code != kFirstPoint + kYOffset) continue;
            if (awaitsY == (code == kFirstPoint)) return Require<std::vector<KWPoint>>(std::nullopt);
            (awaitsY ? points.back().y : points.emplace_back().x) = Require(ParseDouble(value));
            awaitsY = !awaitsY;
        }
        m_faulty |= awaitsY;
        return points;
    }

    /// A long text comes in chunks, of which the text group is the last. They are joined before decoding, since a
    /// chunk may end inside a character.
    CString ChunkedText() const {
        std::string bytes;
        for (const auto& [code, value] : m_record.groups) {
            if (code == kTextChunk) bytes += value;
        }
        bytes += m_record.Find(kText).value_or("");
        return m_coding.Decode(bytes);
    }

private:
    template <class T>
    T Require(std::optional<T> value) {
        m_faulty |= !value;
        return std::move(value).value_or(T{});
    }

    template <class T, class Parse>
    T Get(int code, Parse parse, std::optional<T> fallback) {
        const auto value = m_record.Find(code);
        return Require<T>(value ? parse(*value) : std::move(fallback));
    }

    const Record& m_record;
    const TextCoding& m_coding;
    bool m_faulty = false;
};

using Object = std::unique_ptr<CKWDrwGeneral>;

Object MakeLine(Entity& entity) {
    return std::make_unique<CKWLine>(entity.Point(kFirstPoint), entity.Point(kSecondPoint));
}

Object MakeArc(Entity& entity) {
    return std::make_unique<CKWArc>(entity.Point(kFirstPoint), entity.Number(kRadius), entity.Angle(kStartAngle),
                                    entity.Angle(kEndAngle));
}

Object MakeCircle(Entity& entity) {
    return std::make_unique<CKWCircle>(entity.Point(kFirstPoint), entity.Number(kRadius));
}

Object MakeSimpleText(Entity& entity, CString words, double height) {
    auto text = std::make_unique<CKWSimpleText>();
    text->SetPosition(entity.Point(kFirstPoint));
    text->SetText(std::move(words));
    text->SetHeight(height);
    text->SetFontName(entity.Text(kFontName, "宋体"));
    text->SetRotateAngle(entity.Number(kRotation, 0));
    return text;
}

Object MakeText(Entity& entity) { return MakeSimpleText(entity, entity.Text(kText), entity.Number(kTextHeight)); }

Object MakeMText(Entity& entity) {
    constexpr double kDefaultHeight = 12;

    // Group 40 is the height of the characters; 43 is that of the whole box, which writers need not give.
    const double height = entity.Number(kTextHeight, entity.Number(kMTextBoxHeight, kDefaultHeight));
    return MakeSimpleText(entity, PlainMText(entity.ChunkedText()), height);
}

Object MakePolyLine(Entity& entity) {
    constexpr int kClosedFlag = 1;
    constexpr double kMaxWidth = 3;

    entity.Integer(kVertexCount);  // Required, though it is the vertices themselves that count.
    const double width = entity.Number(kPolyLineWidth, 0);
    auto polyLine = std::make_unique<CKWPolyLine>();
    polyLine->SetPoints(entity.Vertices());
    polyLine->SetThickness(width == 0 ? 1 : std::min(width, kMaxWidth));
    polyLine->SetClosed(entity.Integer(kFlags) & kClosedFlag);
    return polyLine;
}

struct EntityKind {
    std::string_view type;
    Object (*make)(Entity&);
};

/// In the order in which their objects enter a document.
constexpr std::array<EntityKind, 6> kKinds{{
    {"LINE", MakeLine},
    {"ARC", MakeArc},
    {"CIRCLE", MakeCircle},
    {"TEXT", MakeText},
    {"MTEXT", MakeMText},
    {"LWPOLYLINE", MakePolyLine},
}};

/// The groups of one variable of the header; none when it is not there.
Record FindVariable(const Record& header, std::string_view name) {
    const auto opensVariable = [](const Group& group) { return group.code == kVariable; };
    const auto found = std::ranges::find_if(
        header.groups, [&](const Group& group) { return opensVariable(group) && Trim(group.value) == name; });
    if (found == header.groups.end()) return {};
    return {name, {found + 1, std::find_if(found + 1, header.groups.end(), opensVariable)}};
}

std::optional<KWPoint> FindPointVariable(const Record& header, std::string_view name, const TextCoding& coding) {
    const Record variable = FindVariable(header, name);
    Entity values(variable, coding);
    const KWPoint point = values.Point(kFirstPoint);
    if (values.IsFaulty()) return std::nullopt;
    return point;
}

}  // namespace

void CDxfReader::SetDefaultColor(COLORREF background) {
    m_defaultColorNumber = background == kWhite ? kBlackNumber : kWhiteNumber;
}

void CDxfReader::Read(std::string_view bytes) {
    RecordScanner scanner(bytes);
    const Record* record = &scanner.Next();
    if (record->type != "SECTION") scanner.Fail("此处应为段的开始 SECTION");
    // Some writers leave groups behind the end of a section, which belong to none and are passed over.
    for (; record->type != "EOF"; record = &scanner.Next()) {
        if (record->type == "SECTION") ReadSection(scanner, *record);
    }
}

void CDxfReader::ReadSection(RecordScanner& scanner, const Record& opening) {
    const std::string_view section = Trim(opening.Find(kName).value_or(""));
    if (section == "HEADER") ReadHeader(opening);
    for (;;) {
        const Record& record = scanner.Next();
        if (record.type == "ENDSEC") return;
        if (record.type == "EOF" || record.type == "SECTION") scanner.Fail("缺少段的结束 ENDSEC");
        if (section == "TABLES" && record.type == "LAYER") ReadLayer(record);
        if (section == "ENTITIES") ReadEntity(record);
    }
}

void CDxfReader::ReadHeader(const Record& header) {
    const std::string_view version = FindVariable(header, "$ACADVER").Find(kText).value_or("");
    m_coding = TextCoding(version, FindVariable(header, "$DWGCODEPAGE").Find(kCodePage).value_or(""));

    const auto low = FindPointVariable(header, "$LIMMIN", m_coding);
    const auto high = FindPointVariable(header, "$LIMMAX", m_coding);
    if (low && high) m_limits = {low->x, low->y, high->x, high->y};
}

void CDxfReader::ReadLayer(const Record& record) {
    Entity values(record, m_coding);
    const CString name = values.Text(kName, m_layers.empty() ? CString() : m_layers.back().name);
    const COLORREF color = AciToRgb(values.Integer(kColor, kWhiteNumber));
    m_layers.push_back({name, true, color});
    m_layerColors.emplace(name, color);
}

void CDxfReader::ReadEntity(const Record& record) {
    static_assert(kKinds.size() == kEntityKinds);
    const auto kind = std::ranges::find(kKinds, record.type, &EntityKind::type);
    if (kind == kKinds.end()) {
        // Vertices, attributes and their end belong to the entity before them.
        constexpr std::array<std::string_view, 3> kParts{"VERTEX", "ATTRIB", "SEQEND"};
        if (std::ranges::find(kParts, record.type) == kParts.end()) ++m_leftOut[CString(record.type)];
        return;
    }

    Entity entity(record, m_coding);
    Object object = kind->make(entity);
    object->SetLayerName(entity.Text(kLayerName));
    object->SetColor(AciToRgb(entity.Integer(kColor, m_defaultColorNumber)));
    if (entity.IsFaulty()) {
        ++m_skipped;
    } else {
        m_objects[kind - kKinds.begin()].push_back(std::move(object));
    }
}

std::vector<std::unique_ptr<CKWDrwGeneral>> CDxfReader::TakeObjects() {
    std::vector<Object> objects;
    for (auto& ofOneKind : m_objects) {
        std::ranges::move(ofOneKind, std::back_inserter(objects));
        ofOneKind.clear();
    }
    return objects;
}

COLORREF CDxfReader::GetLayerColor(const CString& name) const {
    const auto found = m_layerColors.find(name);
    const bool known = found != m_layerColors.end() && name != CKWLayerManager::kDefaultLayer;
    return known ? found->second : AciToRgb(m_defaultColorNumber);
}

}  // namespace dxf
