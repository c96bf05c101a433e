/*
 * Turns a prepared input into the solver's text file, one block after another in a fixed order.
 * Each block formats its records without their first column and hands them to WriteSection, which
 * adds the end mark. The ring's geometry is written apart, because its records need a further mark
 * between curves. Numbers in exponent form go through one function that refuses infinities and
 * NaN. An AnalysisError can come when earlier sections are already written, and the stream then
 * holds an incomplete file.
 */
#include "module/analysis/data_file.h"

#include <cmath>

#include "module/analysis/data_file_headings.h"
#include "module/model/segment_arc.h"
#include "platform/foundation/angle.h"

namespace {

using Records = std::vector<CString>;

/// Writes records that still lack their first column.
void WriteSection(std::ostream& out, std::string_view heading, const Records& records) {
    out << heading;
    // The last record is found by address, not by content, as two equal records would otherwise
    // both be marked as the end.
    for (const CString& record : records) out << (&record == &records.back() ? 'E' : ' ') << record << '\n';
}

/// A section cannot be empty, since nothing would end it; the solver passes over a record for node 0.
Records OrPlaceholder(Records records, CString placeholder) {
    if (records.empty()) records.push_back(std::move(placeholder));
    return records;
}

/// Fields in exponent form, with the three digits of exponent that the file has: 1.0000E+005.
CString Exponents(int width, int decimals, std::span<const double> values) {
    CString fields;
    for (const double value : values) {
        // Tested before the formatting below, which counts on finding an exponent in the text.
        if (!std::isfinite(value)) throw AnalysisError("模型中有无效的数值，请检查材料、荷载和控制参数。");
        CString text = Format("%.*E", decimals, value);
        // Two digits of exponent leave four characters from the E on: 1.0000E+05 has 10 characters
        // with the E at index 6, and a zero before the last two gives 1.0000E+005. An exponent
        // such as E+100 leaves five and stays as it is.
        if (text.size() - text.find('E') == 4) text.insert(text.size() - 2, "0");
        fields += Format("%*s", width, text);
    }
    return fields;
}

CString Wide(std::span<const double> values) { return Exponents(14, 4, values); }
CString Wide(std::initializer_list<double> values) { return Exponents(14, 4, values); }
CString Narrow(std::initializer_list<double> values) { return Exponents(12, 3, values); }

/// Degrees as the number DDMMSS.
double Packed(double degrees) {
    // The conversion works in place and puts minutes and seconds into the decimals: 22.5 becomes
    // 22.3000, and the factor makes it 223000.
    To_DuFenMiao(degrees);
    return degrees * 10000;
}

double PackedForward(double degrees) { return Packed(degrees < 0 ? degrees + 360 : degrees); }

void WriteControlBlock(std::ostream& out, const BeamAnalysisInput& input) {
    constexpr int kMeshFromCurves = 1;
    const ControlParams& control = input.control;
    WriteSection(
        out, heading::kControl,
        {Format("    %6d%6d%6d%6d%6d%6d%6d%6d%6d", static_cast<int>(control.IMODL), static_cast<int>(control.IRIN),
                control.KSYM, kMeshFromCurves, control.NSTE, static_cast<int>(input.groundSpring.IRAC),
                static_cast<int>(input.segmentJoint.ILIN), static_cast<int>(control.ITER), control.IOUT)});
}

void WriteMaterialBlock(std::ostream& out, const BeamAnalysisInput& input) {
    const SegmentJointParams& ring = input.segmentJoint;
    if (ring.materials.empty()) throw AnalysisError("请先定义材料!");
    if (!(ring.THICK > 0)) throw AnalysisError("管片宽度必须大于零，请检查断面材料。");

    // The solver takes a section per metre of width, and multiplies by the width itself.
    Records materials;
    for (const CSTMaterial& material : ring.materials) {
        // Materials are numbered from 1 in the order of the list. For a ring 1.5 m wide, an area
        // of 0.45 m² is written as 0.3.
        materials.push_back(Format("%4d", materials.size() + 1) +
                            Wide({material.GetE(), material.GetI() / ring.THICK, material.GetA() / ring.THICK}));
    }
    WriteSection(out, heading::kSegmentMaterials, materials);
    WriteSection(out, heading::kSegmentJoint,
                 {
                     "   1" + Wide({ring.Kn0Plus, ring.Kq1, ring.Kst1Plus, ring.Kst1Minus}),
                     "   2" + Wide({ring.Kn0Minus, ring.Kq2, ring.Kst2Plus, ring.Kst2Minus}),
                     "   3" + Wide({ring.Um, ring.Vm, ring.SitaPlus, ring.SitaMinus}),
                     "   4" + Wide({ring.Ecc0, 0, 0, 0}),
                 });
    WriteSection(out, heading::kLinkingBolt,
                 {"   5" + Narrow({ring.Knq, ring.Ksq, input.control.Ata, input.control.Zata, ring.THICK})});
}

void WriteCoordinateBlock(std::ostream& out, const BeamAnalysisInput& input) {
    // The turn is in degrees by now. The margin of 0.001 rad, about 0.06°, lets a full turn pass
    // despite rounding; 17 bolts of 22.5° make 382.5 and are written as 0.
    constexpr double kGreatestTurn = Degrees(kTwoPi + 0.001);
    const double turn = std::abs(input.control.DALF) > kGreatestTurn ? 0 : input.control.DALF;
    WriteSection(out, heading::kCoordinates, {CString(19, ' ') + Wide({Packed(input.control.ALF0), Packed(turn)})});
    WriteRingGeometry(out, input.segmentArcs);
}

void WriteBoundaryBlock(std::ostream& out, const BeamAnalysisInput& input) {
    constexpr std::string_view kRecord = "    %5d%5d%5d%5d%5d%10.5f%10.5f%10.5f";
    Records records;
    for (const CKWBndDsp* constraint : input.constraints) {
        // The file's flag is the reverse of the constraint's bit: 0 holds a direction and 1 leaves
        // it free, so a vertical hold alone gives 1, 0, 1.
        const auto isFree = [&](int direction) { return constraint->GetConstraintType() & direction ? 0 : 1; };
        const auto [x, y, rotation] = constraint->GetConstraintValue();
        records.push_back(Format(kRecord, constraint->GetNodeNum(), 0, isFree(CKWBndDsp::kHorizontal),
                                 isFree(CKWBndDsp::kVertical), isFree(CKWBndDsp::kRotation), x, y, rotation));
    }
    WriteSection(out, heading::kBoundary, OrPlaceholder(records, Format(kRecord, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0)));
}

void WriteLoadBlock(std::ostream& out, const BeamAnalysisInput& input) {
    WriteSection(out, heading::kVerticalPressures, {"    " + Wide(input.load.Pew)});
    WriteSection(out, heading::kHorizontalPressures, {"    " + Wide(input.load.Qew)});
}

void WriteGroundSpringBlock(std::ostream& out, const BeamAnalysisInput& input) {
    const GroundSpringParams& ground = input.groundSpring;
    // Weight per square metre of lining; the unit weight already carries the dead load's factor.
    const double ownWeight = input.segmentJoint.h * input.segmentJoint.unitWeight;
    WriteSection(out, heading::kGroundSprings,
                 {"    " + Narrow({ground.GKNPlus, ground.GKTPlus, ground.GKNMinus, ground.GKTMinus, ownWeight})});
}

CString NodeRecord(int node, const KWBndValue& value) { return Format("    %5d%5d", node, 0) + Wide(value); }

CString EdgeRecord(int firstNode, int secondNode, const KWBndValue& first, const KWBndValue& second) {
    return Format("    %5d%5d", firstNode, secondNode) + Wide(first) + Wide(second);
}

void WriteForceBlock(std::ostream& out, const BeamAnalysisInput& input) {
    Records concentrated;
    for (const CKWBndFrc& force : input.load.concentratedForces) {
        concentrated.push_back(NodeRecord(force.GetNodeNum(), force.GetFrcValue()));
    }
    WriteSection(out, heading::kConcentratedForces, OrPlaceholder(concentrated, NodeRecord(0, {})));

    // The solver's normal is to the left of a record. Naming the later node first turns it out of the ring.
    Records distributed;
    for (const CKWBndFrc& chain : input.load.distributedForces) {
        // A chain of n nodes gives n - 1 records, and a single force none. Nodes 3, 4, 5 give the
        // pairs 4 3 and 5 4, with the values swapped along with the nodes.
        for (const CKWBndFrc* p = &chain; const CKWBndFrc* q = p->GetNextFrc(); p = q) {
            distributed.push_back(EdgeRecord(q->GetNodeNum(), p->GetNodeNum(), q->GetFrcValue(), p->GetFrcValue()));
        }
    }
    WriteSection(out, heading::kDistributedForces, OrPlaceholder(distributed, EdgeRecord(0, 0, {}, {})));
}

void WriteSpringBlock(std::ostream& out, const BeamAnalysisInput& input) {
    Records records;
    for (const CKWBndSpr* spring : input.groundSpring.specifiedSprings) {
        if (spring->GetSprType() != KWBndType::kDistributed) {
            // A spring that is not distributed names its node twice and has no second values.
            records.push_back(EdgeRecord(spring->GetNodeNum(), spring->GetNodeNum(), spring->GetSprValue(), {}));
            continue;
        }
        // Unlike the distributed forces, springs keep the order of their chain.
        for (const CKWBndSpr* p = spring; const CKWBndSpr* q = p->GetNextSpr(); p = q) {
            records.push_back(EdgeRecord(p->GetNodeNum(), q->GetNodeNum(), p->GetSprValue(), q->GetSprValue()));
        }
    }
    WriteSection(out, heading::kSpecifiedSprings, OrPlaceholder(records, EdgeRecord(0, 0, {}, {})));
    // Closes the whole file, so this block must stay the last one written.
    out << heading::kClosing;
}

/// The solver measures angles from the y axis.
CString CurveRecord(int number, const CKWSegmentArc& firstArc) {
    constexpr int kCircle = 1;
    // A start on the +x axis is 0° here and -90° from the y axis; PackedForward adds a turn, and
    // 270° is written as 2700000.
    return Format("     %5d%5d%10.3f%10.3f%10.3f%10.1f\n", number, kCircle, firstArc.GetRadius(),
                  firstArc.GetCenter().x, firstArc.GetCenter().y,
                  PackedForward(Degrees(firstArc.GetStartAngle()) - 90));
}

CString PieceRecord(char continuation, const CKWSegmentArc& arc) {
    const int marker = arc.GetElemsBetweenBolts();
    // An arc with a joint at its start gets 0 and one without gets 1. A marker outside 1 to 4 is
    // written as 4.
    return Format("%c    %5d%5d%5d%5d%10.1f%10.1f%10.1f%5d\n", continuation, arc.GetBoltCount(), arc.GetDivisionCount(),
                  arc.GetMaterialNo(), arc.IsJointAtStart() ? 0 : 1, Packed(Degrees(arc.GetIncludedAngle())),
                  Packed(Degrees(arc.GetStartBoltAngle())), Packed(Degrees(arc.GetEndBoltAngle())),
                  marker >= 1 && marker <= 4 ? marker : 4);
}

}  // namespace

void WriteBeamDataFile(std::ostream& out, const BeamAnalysisInput& input) {
    WriteControlBlock(out, input);
    WriteMaterialBlock(out, input);
    WriteCoordinateBlock(out, input);
    WriteBoundaryBlock(out, input);
    WriteLoadBlock(out, input);
    WriteGroundSpringBlock(out, input);
    WriteForceBlock(out, input);
    WriteSpringBlock(out, input);
}

void MarkNewCentres(std::span<CKWSegmentArc* const> arcs) {
    const CKWSegmentArc* previous = nullptr;
    for (CKWSegmentArc* arc : arcs) {
        // Each arc is compared with the one just before it, and the first always opens a curve.
        // The flag stays on the arcs after the call.
        arc->SetNewCentre(!previous || Distance(arc->GetCenter(), previous->GetCenter()) >= g_zero);
        previous = arc;
    }
}

void WriteRingGeometry(std::ostream& out, std::vector<CKWSegmentArc*> arcs) {
    // The list is this function's own copy, but the arcs are shared with the caller. Centres are
    // marked only after this step, because a mark depends on which arc comes before.
    if (!ConvertToContinousCurve(arcs)) {
        throw AnalysisError("警告：几何模型存在问题!\n请检查曲线是否连续。如果有中隔墙，必须显式指定。");
    }
    if (arcs.empty()) throw AnalysisError("警告：空模型，请检查!");
    MarkNewCentres(arcs);

    out << heading::kRingGeometry;
    int curves = 0;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        if (arcs[i]->IsNewCentre()) out << CurveRecord(++curves, *arcs[i]);
        const bool isLast = i + 1 == arcs.size();
        // For centres A, A, B the marks are blank, S and E: S ends a curve where the next arc
        // opens one, and E ends the section.
        out << PieceRecord(isLast ? 'E' : arcs[i + 1]->IsNewCentre() ? 'S' : ' ', *arcs[i]);
    }
}
