#pragma once

#include <array>
#include <vector>

#include "module/model/ring_section.h"
#include "platform/widgets/dialog.h"
#include "platform/widgets/grid_ctrl.h"

/// Lays out the segments of a ring. Each layout that is applied goes straight into the section, whether or not the
/// dialog is confirmed in the end, so it is given a copy.
class CDlgSegmentSection : public CDialog {
public:
    enum : int {
        IDC_SEGMENTS = 13240,
        IDC_SEGMENT_COUNT = 13254,
        IDC_INNER_DIAMETER = 13255,
        IDC_APPLY = 13257,
        IDC_OUTER_DIAMETER = 13258,
        IDC_STD_BOLT_ANGLE = 13309,
        IDC_AUTO_ARRANGE = 13310,
        IDC_POSITION_ANGLE = 13623,
    };
    /// The grid has a row for each segment. The first two columns are typed, and the others follow from them.
    enum GridColumn : int { kBoltCount, kTheta1, kTheta2, kIncludedAngle, kStartAngle, kEndAngle, kColumnCount };

    explicit CDlgSegmentSection(CKWSTGeneralSect& section);

private:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnOK() override;

    void OnChangeSegmentCount();
    void OnChangePositionAngle();
    void OnAutoArrange();
    void OnApply();
    void OnEndEditGrid(int row, int column);

    /// Gives the grid a row for each segment; new ones are empty.
    void ResizeGrid();
    /// Shows the section's segments and its bolt spacing.
    void FillGrid();
    std::array<CString, kColumnCount> DescribeSegment(int segment) const;
    /// 0 for a text that is no number.
    double ReadCell(int row, int column) const;
    int ReadBoltCount(int row) const;
    std::vector<SegmentLayoutRow> ReadRows() const;
    bool IsGridComplete() const;
    bool IsGridEdited() const;

    bool ValidateSizes();
    /// Hands the layout to the section, or shows `failure` when that refuses it. An incomplete grid does nothing.
    /// False when a segment would have no angle: that is refused here, and the dialog must stay open.
    bool ApplyLayout(const char* failure);

    CKWSTGeneralSect& m_section;
    int m_segmentCount;
    double m_outerRadius;  ///< m
    double m_innerRadius;
    double m_thetaS;  ///< degrees from the y axis to the start edge of the first segment
    bool m_autoArrange = false;
    CGridCtrl m_grid;
};
