#pragma once

#include <span>
#include <vector>

#include "module/model/segment_arc.h"
#include "platform/widgets/property_sheet.h"

/// The page of the host's property sheet for one segment or a selection of them. Only the material and the division
/// count can be edited; a field in which the segments differ is blank, and changes none of them while it stays so.
class CKWSegmentArcPropertyPage : public CPropertyPage {
public:
    enum : int {
        IDC_MATERIAL_NO = 13209,
        IDC_DIVISION_COUNT = 13210,
        IDC_BOLT_COUNT = 13211,
        IDC_START_BOLT_ANGLE = 13212,
        IDC_END_BOLT_ANGLE = 13213,
        IDC_STD_BOLT_ANGLE = 13214,
        IDC_JOINT_AT_START = 13215,
        IDC_INCLUDED_ANGLE = 13320,
    };

    CKWSegmentArcPropertyPage() : CPropertyPage("管片属性") {}

    // One of these two comes before the page is shown. The arcs must outlive it.
    void SetSegmentArc(CKWSegmentArc& arc);
    void SetSegmentArcList(std::span<CKWDrwGeneral* const> selection);

    /// Writes the page's values to the arcs; a page that was never shown has none. False after a refusal.
    bool ApplyToSegmentArcs();

protected:
    Fields DeclareFields() override;
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;

private:
    template <class Value>
    void BlankIfMixed(int id, Value (CKWSegmentArc::*get)() const);

    std::vector<CKWSegmentArc*> m_arcs;
    bool m_multiple = false;
    bool m_initialised = false;
    bool m_materialBlank = false;
    bool m_divisionBlank = false;

    int m_materialNo = 0;
    int m_divisionCount = 0;
    int m_boltCount = 0;
    double m_startBoltAngle = 0;
    double m_endBoltAngle = 0;
    double m_stdBoltAngle = 0;
    double m_includedAngle = 0;
    bool m_jointAtStart = true;
};
