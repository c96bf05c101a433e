#include "module/shell/dialogs/segment_section_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include "module/resources/images.h"
#include "platform/foundation/message.h"
#include "platform/widgets/resources.h"

namespace {

/// More than a ring can be meshed with, and few enough that a slip of the finger does not stall the grid.
constexpr int kMaxSegments = 999;
constexpr double kRadiusToDiameterInMm = 2000;

constexpr COLORREF kGridLineColor = 0x969696;
constexpr COLORREF kDerivedCellColor = 0xC8C8C8;
constexpr COLORREF kTypedCellColor = 0xFFFFFF;

constexpr const char* kLayoutFailed = "自动计算失败，请检查管片排布信息！";

/// The grid row of the first segment that the layout leaves without an angle, or 0. One segment alone is the whole
/// ring, although it starts where it ends.
int FindSegmentWithoutAngle(const SegmentLayoutParam& layout) {
    if (layout.rows.size() < 2) return 0;
    const std::vector<SegmentPlacement> placements = PlaceSegments(layout.rows, layout.positionAngle);
    for (std::size_t segment = 0; segment < placements.size(); ++segment) {
        double span = placements[segment].endAngle - placements[segment].startAngle;
        if (span < 0) span += kTwoPi;
        if (span < g_zero) return static_cast<int>(segment) + 1;
    }
    return 0;
}

/// Whether the dialog, with its legend below the sketch, would be taller than the screen under a title bar. The room is
/// in the screen's own units, which are larger dots at 150 %; the sketch has its size in them and the font its own.
bool IsSketchAboveLegendTooTall() {
    constexpr int kLegendLines = 6;
    constexpr int kTitleBar = 40;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return false;
    const double sketch = LoadImage(IDB_SEGMENT_LAYOUT, 1).height();
    // The lines of the legend with their spacing, the button row and the margins, as the layout sets them out.
    const double line = QFontMetrics(QApplication::font()).height();
    const double height = sketch + 10 + kLegendLines * (line + 7) + 4 * line;
    return height + kTitleBar > screen->availableGeometry().height();
}

CString FormatAngle(double radians) { return Format("%.4f", Degrees(radians)); }

double ThetaSOf(const CKWSTGeneralSect& section) { return Degrees(section.GetPositionAngle()) - 90; }

}  // namespace

CDlgSegmentSection::CDlgSegmentSection(CKWSTGeneralSect& section)
    : CDialog("圆形矩形管片断面"),
      m_section(section),
      m_segmentCount(section.GetSegmentCount()),
      m_outerRadius(section.GetParameters().outerRadius),
      m_innerRadius(section.GetParameters().innerRadius),
      m_thetaS(ThetaSOf(section)) {
    m_grid.SetColumnCount(kColumnCount);
    for (int column = 0; const char* heading : {"螺栓数", "θ1", "θ2", "管片夹角θ", "管片起始角", "管片终止角"}) {
        m_grid.SetItemText(0, column++, heading);
    }
    m_grid.SetGridLineColor(kGridLineColor);
    m_grid.OnEndEdit([this](int row, int column) { OnEndEditGrid(row, column); });
}

Fields CDlgSegmentSection::DeclareFields() {
    const Fields sizes{
        Integer(IDC_SEGMENT_COUNT, "管片总数:", "", m_segmentCount).OnChange([this] { OnChangeSegmentCount(); }),
        Number(IDC_POSITION_ANGLE, "管片定位角θ<sub>s</sub>:", "°", m_thetaS).OnChange([this] {
            OnChangePositionAngle();
        }),
        Number(IDC_OUTER_DIAMETER, "外直径D<sub>1</sub>:", "mm", m_outerRadius).Scale(kRadiusToDiameterInMm),
        Number(IDC_INNER_DIAMETER, "内直径D<sub>2</sub>:", "mm", m_innerRadius).Scale(kRadiusToDiameterInMm),
        Output(IDC_STD_BOLT_ANGLE, "螺栓间夹角:", "°"),
        Check(IDC_AUTO_ARRANGE, "自动计算", m_autoArrange).OnChange([this] { OnAutoArrange(); }),
    };
    const Fields legend{
        Label("θ<sub>s</sub>：起始管片右侧边缘相对于y轴的角度"),
        Label("θ<sub>1</sub>：管片右侧边缘与螺栓的夹角(无螺栓时为管片夹角)"),
        Label("θ<sub>2</sub>：管片左侧边缘与螺栓的夹角(无螺栓时为0)"),
        Label("管片起始角：管片右侧边缘相对于x轴的角度"),
        Label("管片终止角：管片左侧边缘相对于x轴的角度"),
        Label("所有角度均逆时针为正，单位：度"),
    };
    Field grid = Group("管片排布（从顶部开始逆时针排布）", {Grid(IDC_SEGMENTS, m_grid)});
    // The legend goes below the sketch where the screen has room for both, and otherwise below the grid, with the
    // sketch below the sizes that it shows: wider, but no column much taller than the other.
    Field layout = IsSketchAboveLegendTooTall() ? Row({Column({Column(sizes).Columns(2), Sketch(IDB_SEGMENT_LAYOUT)}),
                                                       Column({std::move(grid), Column(legend)})})
                                                : Row({Column({Column(sizes).Columns(2), std::move(grid)}),
                                                       Column({Sketch(IDB_SEGMENT_LAYOUT), Column(legend)})});
    return {
        std::move(layout),
        Button(IDC_APPLY, "应用", [this] { OnApply(); }).InButtonRow(),
    };
}

void CDlgSegmentSection::OnInitDialog() {
    UpdateData(false);
    FillGrid();
}

void CDlgSegmentSection::OnOK() {
    if (!UpdateData() || !ValidateSizes()) return;
    ResizeGrid();
    // Closing now would drop all that was typed, the diameters too, without a word.
    if (!IsGridComplete()) {
        Refuse(IDC_SEGMENTS, "管片排布信息不完整，请填写每块管片的螺栓数和第一块管片的θ1！");
        return;
    }
    if (ApplyLayout(kLayoutFailed)) EndDialog(IDOK);
}

void CDlgSegmentSection::OnChangeSegmentCount() {
    if (!TryUpdateData() || !ValidateSizes()) return;
    ResizeGrid();
    if (m_autoArrange) ApplyLayout(kLayoutFailed);
}

void CDlgSegmentSection::OnChangePositionAngle() {
    if (TryUpdateData() && m_autoArrange) OnApply();
}

void CDlgSegmentSection::OnAutoArrange() {
    // Followed by hand, since a fault in another field keeps the box from being read.
    m_autoArrange = !m_autoArrange;
    if (m_autoArrange) OnApply();
}

void CDlgSegmentSection::OnApply() {
    if (UpdateData() && ValidateSizes()) ApplyLayout(kLayoutFailed);
}

void CDlgSegmentSection::OnEndEditGrid(int row, int column) {
    if (column == kBoltCount && ReadBoltCount(row) == 0) {
        m_grid.SetItemText(row, kBoltCount, "0");
        m_grid.SetItemText(row, kTheta1, "0");
    }
    if (column == kTheta1 && ReadCell(row, kTheta1) <= 0) m_grid.SetItemText(row, kTheta1, "0");
    if (m_autoArrange && UpdateData() && ValidateSizes()) ApplyLayout("输入错误！");
}

void CDlgSegmentSection::ResizeGrid() {
    const int firstNewRow = m_grid.GetRowCount();
    m_grid.SetRowCount(m_segmentCount + 1);
    for (int row = firstNewRow; row <= m_segmentCount; ++row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const bool isDerived = column > kTheta1;
            m_grid.SetItemReadOnly(row, column, isDerived);
            m_grid.SetItemBkColour(row, column, isDerived ? kDerivedCellColor : kTypedCellColor);
        }
    }
}

void CDlgSegmentSection::FillGrid() {
    ResizeGrid();
    for (int segment = 0; segment < m_segmentCount; ++segment) {
        for (int column = 0; const CString& text : DescribeSegment(segment)) {
            m_grid.SetItemText(segment + 1, column++, text);
        }
    }
    SetText(IDC_STD_BOLT_ANGLE, FormatAngle(m_section.GetStdBoltAngle()));
}

std::array<CString, CDlgSegmentSection::kColumnCount> CDlgSegmentSection::DescribeSegment(int segment) const {
    const CKWSegmentArc* arc = m_section.GetSegmentArc(segment);
    if (!arc) return {};
    return {Format("%d", arc->GetBoltCount()),
            FormatAngle(arc->GetBoltCount() > 0 ? arc->GetStartBoltAngle() : arc->GetIncludedAngle()),
            FormatAngle(arc->GetEndBoltAngle()),
            FormatAngle(arc->GetIncludedAngle()),
            FormatAngle(arc->GetStartAngle()),
            FormatAngle(arc->GetEndAngle())};
}

double CDlgSegmentSection::ReadCell(int row, int column) const {
    return ParseDouble(m_grid.GetItemText(row, column)).value_or(0);
}

int CDlgSegmentSection::ReadBoltCount(int row) const {
    // Too many stay too many, for the section to refuse.
    return static_cast<int>(std::clamp(ReadCell(row, kBoltCount), 0.0, kMaxSegmentBolts + 1.0));
}

std::vector<SegmentLayoutRow> CDlgSegmentSection::ReadRows() const {
    const double firstTheta1 = Radians(ReadCell(1, kTheta1));
    std::vector<SegmentLayoutRow> rows;
    for (int row = 1; row <= m_segmentCount; ++row) {
        SegmentLayoutRow segment{ReadBoltCount(row), Radians(ReadCell(row, kTheta1))};
        if (segment.theta1 < g_zero) segment.theta1 = segment.HasBolts() ? firstTheta1 : 0;
        rows.push_back(segment);
    }
    return rows;
}

bool CDlgSegmentSection::IsGridComplete() const {
    for (int row = 1; row <= m_segmentCount; ++row) {
        if (m_grid.GetItemText(row, kBoltCount).empty()) return false;
    }
    return !m_grid.GetItemText(1, kTheta1).empty();
}

bool CDlgSegmentSection::IsGridEdited() const {
    if (m_segmentCount != m_section.GetSegmentCount()) return true;
    for (int segment = 0; segment < m_segmentCount; ++segment) {
        const auto texts = DescribeSegment(segment);
        for (const int column : {kBoltCount, kTheta1}) {
            if (m_grid.GetItemText(segment + 1, column) != texts[column]) return true;
        }
    }
    return false;
}

bool CDlgSegmentSection::ValidateSizes() {
    if (m_segmentCount <= 0) return Refuse(IDC_SEGMENT_COUNT, "管片个数必须大于0！");
    if (m_segmentCount > kMaxSegments) return Refuse(IDC_SEGMENT_COUNT, Format("管片个数不能大于%d！", kMaxSegments));
    if (m_outerRadius <= 0) return Refuse(IDC_OUTER_DIAMETER, "外直径D1大于0！");
    if (m_innerRadius <= 0) return Refuse(IDC_INNER_DIAMETER, "内直径D2大于0！");
    if (IsSameNumber(m_innerRadius, m_outerRadius)) return Refuse(IDC_INNER_DIAMETER, "内直径D2不能等于外直径D1！");
    return true;
}

bool CDlgSegmentSection::ApplyLayout(const char* failure) {
    ResizeGrid();
    if (!IsGridComplete()) return true;

    // The angles on display are rounded. Reading back untouched ones would make another section, and cost the mesh.
    SegmentLayoutParam layout = m_section.GetParameters();
    layout.outerRadius = m_outerRadius;
    layout.innerRadius = m_innerRadius;
    if (m_thetaS != ThetaSOf(m_section)) layout.positionAngle = Radians(m_thetaS + 90);
    if (IsGridEdited()) layout.rows = ReadRows();

    // The section takes such a segment, and the mesh would fail on it only after the old one is gone.
    if (const int row = FindSegmentWithoutAngle(layout)) {
        return Refuse(IDC_SEGMENTS, Format("第%d行的管片夹角为0°，请修改其螺栓数或θ1！", row));
    }
    if (m_section.SetParameters(layout) == 0) {
        FillGrid();
    } else {
        AfxMessageBox(failure, Severity::kError);
    }
    return true;
}
