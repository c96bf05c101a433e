#include "platform/host/mesh/boundary.h"

#include <algorithm>

#include "platform/host/drawing/draw_list.h"
#include "platform/host/drawing/exchange.h"
#include "platform/host/drawing/properties.h"
#include "platform/host/mesh/mesh_objects.h"
#include "platform/host/mesh/symbols.h"

namespace {

KWPoint InPlane(const KWBndValue& value) { return {value[0], value[1]}; }

/// The unit normal of the edge `from` → `to`, as `KWCoordOption::kLocal` defines it.
KWPoint NormalOf(KWPoint from, KWPoint to) { return -LeftOf(Direction(to - from)); }

/// Along one axis, the way from the origin towards `coordinate`, or the negative way from the axis itself. A structure
/// is drawn around the origin, so a symbol that stands off this way is outside it.
double Outwards(double coordinate) { return coordinate > g_tolerance ? 1 : -1; }

bool IsNode(const std::unique_ptr<CKWDrwGeneral>& object) {
    return object->GetClassID() == KWClassId::kNode && !object->IsDeleted();
}

const CKWNode& AsNode(const std::unique_ptr<CKWDrwGeneral>& object) { return static_cast<const CKWNode&>(*object); }

/// The node with this number, or null. A mesh adds its nodes in the order of their numbers, so the node is looked for
/// where that order puts it before the whole list is searched, and a meshed document opens in a time in proportion
/// to its size.
const CKWNode* FindNode(const CKWDrawList& list, int number) {
    const auto first = std::ranges::find_if(list, IsNode);
    if (first == list.end()) return nullptr;
    const std::ptrdiff_t offset = std::ptrdiff_t{number} - AsNode(*first).GetNodeNum();
    if (offset >= 0 && offset < list.end() - first) {
        const auto& guess = first[offset];
        if (IsNode(guess) && AsNode(guess).GetNodeNum() == number) return &AsNode(guess);
    }
    const auto found = std::find_if(first, list.end(), [number](const std::unique_ptr<CKWDrwGeneral>& object) {
        return IsNode(object) && AsNode(object).GetNodeNum() == number;
    });
    return found == list.end() ? nullptr : &AsNode(*found);
}

}  // namespace

const CRuntimeClass CKWBnd::kClass = CRuntimeClass::Of<CKWBnd, CKWDrwGeneral>("CKWBnd");
const CRuntimeClass CKWBndSpread::kClass = CRuntimeClass::Of<CKWBndSpread, CKWBnd>("CKWBndSpread");
const CRuntimeClass CKWBndFrc::kClass = CRuntimeClass::Of<CKWBndFrc, CKWBndSpread>("CKWBndFrc");
const CRuntimeClass CKWBndSpr::kClass = CRuntimeClass::Of<CKWBndSpr, CKWBndSpread>("CKWBndSpr");
const CRuntimeClass CKWBndDsp::kClass = CRuntimeClass::Of<CKWBndDsp, CKWBnd>("CKWBndDsp");

CString FormatComponents(const KWBndValue& value, KWCoordOption axes) {
    const CString inPlane = Format(axes == KWCoordOption::kLocal ? "法向 %s, 切向 %s" : "x 向 %s, y 向 %s",
                                   FormatNumber(value[0]), FormatNumber(value[1]));
    return value[2] == 0 ? inPlane : Format("%s, 转动 %s", inPlane, FormatNumber(value[2]));
}

void CKWBnd::Serialize(CArchive& ar) {
    CKWDrwGeneral::Serialize(ar);
    ar.Exchange(m_nodeNumber);
    ar.Require(m_nodeNumber >= 0, "节点号无效");
    ExchangeFinite(ar, m_position);
    m_object.Serialize(ar);
}

void CKWBnd::ResolveObjectIDs(const CKWDrawList& list) {
    m_object.Resolve(list);
    if (StandsAtNode()) RequireAtNode(list);
}

void CKWBnd::RequireAtNode(const CKWDrawList& list) const {
    // The solver reads node 0 as "the same node", and would load the wrong edge or none.
    if (m_nodeNumber < 1) throw CArchiveException(Format("文件内容有误：边界条件的节点号 %d 无效", m_nodeNumber));
    // The loads compute their values from this position, and the solver applies them at the node: the two must agree.
    // A node that is missing is left to the analysis, which refuses it by its number.
    const CKWNode* node = FindNode(list, m_nodeNumber);
    if (node && !Coincide(node->GetPosition(), m_position)) {
        throw CArchiveException(Format("文件内容有误：节点 %d 的边界条件不在该节点处", m_nodeNumber));
    }
}

CKWBndSpread::CKWBndSpread(const CKWBndSpread& other)
    : CKWBnd(other),
      m_type(other.m_type),
      m_value(other.m_value),
      m_next(other.m_next ? Downcast<CKWBndSpread>(other.m_next->Copy()) : nullptr),
      m_coordOption(other.m_coordOption),
      m_spacing(other.m_spacing) {}

int CKWBndSpread::CountSymbols(double length, const tagKWSIZEINFO& size) const {
    constexpr double kSpacingUnit = 0.25;
    constexpr double kMaxSymbols = 200;
    const double count = std::round(length / (m_spacing * size.spacing * kSpacingUnit));
    return static_cast<int>(std::fmax(1, std::fmin(count, kMaxSymbols)));
}

std::vector<KWProperty> CKWBndSpread::GetProperties() const {
    const KWCoordOption axes = m_type == KWBndType::kDistributed ? m_coordOption : KWCoordOption::kGlobal;
    std::vector<KWProperty> properties;
    for (const CKWBndSpread* end = this; end; end = end->m_next.get()) {
        properties.push_back({Format("节点 %d", end->GetNodeNum()), FormatComponents(end->m_value, axes)});
    }
    return properties;
}

void CKWBndSpread::Serialize(CArchive& ar) {
    CKWBnd::Serialize(ar);
    ExchangeEnum(ar, m_type, KWBndType::kConcentrated, KWBndType::kDistributed);
    ExchangeEnum(ar, m_coordOption, KWCoordOption::kLocal, KWCoordOption::kProjected);
    ExchangeFinite(ar, m_value, m_spacing);
    ar.ExchangeObject(m_next);
    ar.Require(!m_next || IsKindOf(m_next->GetRuntimeClass()), "边界条件两端的类型不符");
}

void CKWBndSpread::ResolveObjectIDs(const CKWDrawList& list) {
    CKWBnd::ResolveObjectIDs(list);
    if (m_next && StandsAtNode()) m_next->RequireAtNode(list);
}

double CKWBndFrc::GetIntensity() const {
    const CKWBndFrc* next = GetNextFrc();
    return std::max(Length(InPlane(m_value)), next ? next->GetIntensity() : 0);
}

void CKWBndFrc::Describe(CKWCanvas& canvas) const {
    const tagKWDRAWSETTING& setting = canvas.GetSetting();
    const KWPoint from = GetPosition();
    if (m_type == KWBndType::kConcentrated) {
        DrawArrow(canvas, from - ArrowOf(InPlane(m_value), setting), from);
        DrawMoment(canvas, from, m_value[2]);
        return;
    }

    const CKWBndFrc* next = GetNextFrc();
    if (!next) return;
    const KWPoint to = next->GetPosition();
    const auto arrow = [&](const KWBndValue& value) {
        if (GetCoordOption() != KWCoordOption::kLocal) return ArrowOf(InPlane(value), setting);
        return ArrowOf(NormalOf(from, to) * value[0] + Direction(from - to) * value[1], setting);
    };
    DrawLoadBlock(canvas, {from, arrow(m_value)}, {to, arrow(next->m_value)},
                  CountSymbols(Distance(from, to), setting.size));
}

void CKWBndSpr::Describe(CKWCanvas& canvas) const {
    const KWPoint from = GetPosition();
    if (m_type == KWBndType::kConcentrated) {
        if (m_value[0] != 0) DrawSpring(canvas, from, {Outwards(from.x), 0});
        if (m_value[1] != 0) DrawSpring(canvas, from, {0, Outwards(from.y)});
        return;
    }

    if (!m_next) return;
    const KWPoint to = m_next->GetPosition();
    const int count = CountSymbols(Distance(from, to), canvas.GetSetting().size);
    for (int i = 0; i < count; ++i) DrawSpring(canvas, Lerp(from, to, (i + 0.5) / count), NormalOf(from, to));
}

std::vector<KWProperty> CKWBndSpr::GetProperties() const {
    std::vector<KWProperty> properties = CKWBndSpread::GetProperties();
    properties.push_back({"作用方向", m_direction == KWSpringDirection::kBoth ? "双向" : "单向"});
    return properties;
}

void CKWBndSpr::Serialize(CArchive& ar) {
    CKWBndSpread::Serialize(ar);
    ExchangeEnum(ar, m_direction, KWSpringDirection::kBoth, KWSpringDirection::kCompressionOnly);
}

void CKWBndDsp::Describe(CKWCanvas& canvas) const {
    const KWPoint node = GetPosition();
    if (m_type & kHorizontal) DrawSupport(canvas, node, {Outwards(node.x), 0});
    if (m_type & kVertical) DrawSupport(canvas, node, {0, Outwards(node.y)});
    if (m_type & kRotation) DrawClamp(canvas, node);
}

std::vector<KWProperty> CKWBndDsp::GetProperties() const {
    const auto held = [this](int bit, double value) { return m_type & bit ? FormatNumber(value) : "自由"; };
    return {{"节点号", std::to_string(GetNodeNum())},
            {"水平位移", held(kHorizontal, m_value[0])},
            {"竖向位移", held(kVertical, m_value[1])},
            {"转角", held(kRotation, m_value[2])}};
}

void CKWBndDsp::Serialize(CArchive& ar) {
    CKWBnd::Serialize(ar);
    ar.Exchange(m_type);
    ExchangeFinite(ar, m_value);
}
