#pragma once

#include "platform/foundation/angle.h"
#include "platform/host/drawing/gl.h"
#include "platform/host/drawing/shapes.h"
#include "platform/host/drawing/strokes.h"

/// One precast segment, drawn on the ring's centre line with its longitudinal bolts and the joint at its start.
/// Angles are in radians.
class CKWSegmentArc : public CKWArc {
public:
    DECLARE_RUNTIME_CLASS

    bool IsJointAtStart() const { return m_jointAtStart; }
    void SetJointAtStart(bool joint);

    /// Whether the arc opens a new curve in the solver's geometry records.
    bool IsNewCentre() const { return m_newCentre; }
    void SetNewCentre(bool newCentre) { m_newCentre = newCentre; }

    /// At least 1.
    int GetMaterialNo() const { return m_materialNo; }
    void SetMaterialNo(int number);

    /// How finely the segment is divided into elements; at least 0.
    int GetDivisionCount() const { return m_divisionCount; }
    void SetDivisionCount(int count);
    int GetElemsBetweenBolts() const { return m_elemsBetweenBolts; }

    int GetBoltCount() const { return m_boltCount; }
    /// Also clears θ1 and θ2.
    void SetBoltCount(int count);

    /// θ1, from the start edge to the first bolt. Like θ2 and the standard angle it is 0 without bolts.
    double GetStartBoltAngle() const { return IfBolted(m_startBoltAngle); }
    void SetStartBoltAngle(double angle);
    /// θ2, from the last bolt to the end edge.
    double GetEndBoltAngle() const { return IfBolted(m_endBoltAngle); }
    void SetEndBoltAngle(double angle);
    /// From one bolt to the next.
    double GetStdBoltAngle() const { return IfBolted(m_stdBoltAngle); }
    void SetStdBoltAngle(double angle);

    /// From the start edge to the end edge. A segment with bolts that ends where it starts is a whole ring.
    double GetIncludedAngle() const;
    std::vector<KWPoint> GetBoltPositions() const;

    /// Compares the geometry, the joint and the bolts; not the material and the division count.
    bool IsEqual(const CKWSegmentArc& other) const;

    /// The radii of the two symbols, in metres. All arcs share them, and reading any arc sets them.
    static double GetBoltSymbolSize();
    static void SetBoltSymbolSize(double size);
    static double GetJointSymbolSize();
    static void SetJointSymbolSize(double size);

    std::unique_ptr<CKWDrwGeneral> Copy() const override { return std::make_unique<CKWSegmentArc>(*this); }
    void Update() override;
    void Draw(const tagKWDRAWSETTING& setting) override;
    void GDI_Draw(const tagKWDRAWSETTING& setting) override;
    CString GetTipText(const tagKWDRAWSETTING& setting) const override;
    void PreparePropertyDlg(const tagKWDRAWSETTING& setting, CPropertySheet& sheet,
                            std::span<CKWDrwGeneral* const> selection) override;
    void EndPropertyDlg(const tagKWDRAWSETTING& setting, bool ok) override;
    void Serialize(CArchive& ar) override;

private:
    double IfBolted(double angle) const { return m_boltCount > 0 ? angle : 0; }
    CKWStrokes MakeBoltSymbols() const;

    bool m_jointAtStart = true;
    bool m_newCentre = false;
    int m_materialNo = 1;
    int m_divisionCount = 5;
    int m_boltCount = 3;
    double m_startBoltAngle = kPi / 36;
    double m_endBoltAngle = kPi / 18;
    double m_stdBoltAngle = kPi / 12;
    int m_elemsBetweenBolts = 4;

    CKWDisplayList m_boltSymbols;
    double m_compiledBoltSize = 0;  ///< the symbol size in `m_boltSymbols`
};
