/*
 * Passes three settings records through an archive, with the same calls serving to store and to
 * load. The order of the calls and of the padding is the layout of the stored block, so a field
 * moved, added or dropped shifts those after it. The materials follow the fields of their record
 * as separate objects.
 */
#include "module/analysis/analysis_params.h"

#include "module/model/persistence.h"

void ControlParams::Serialize(CArchive& ar) {
    ExchangeEnum(ar, IMODL, CalculationModel::kStraightHomogeneous, CalculationModel::kCurvedJoint);
    ExchangeEnum(ar, IRIN, RingAssembly::kAligned, RingAssembly::kStaggeredABC);
    ar.Exchange(KSYM, ITER, NSTE, IOUT);
    ExchangeInRange(ar, Ata, {}, "Ata(η)");
    ExchangeInRange(ar, Zata, {}, "Zata(ξ)");
    // A whole number of bolts, typed as an integer.
    const double largestTurn = std::numeric_limits<int>::max();
    ExchangeInRange(ar, DALF, {-largestTurn, largestTurn}, "前后环与当前环转动螺栓数");
    ExchangeFinite(ar, ALF0);
}

void SegmentJointParams::Serialize(CArchive& ar) {
    ExchangeInRange(ar, THICK, {}, "管片宽度");
    ExchangeInRange(ar, h, {}, "管片厚度");
    ExchangeInRange(ar, unitWeight, {}, "管片重度");
    ExchangeEnum(ar, ILIN, JointLaw::kLinear, JointLaw::kNonlinear);
    ar.Pad(4);
    for (double* value : {&Kn0Plus, &Kn0Minus, &Um, &Kq1, &Kq2, &Vm, &Kst1Plus, &Kst1Minus, &Kst2Plus, &Kst2Minus,
                          &SitaPlus, &SitaMinus, &Ecc0, &Knq, &Ksq}) {
        ExchangeInRange(ar, *value, {}, "接头或螺栓参数");
    }
    ar.Pad(4);

    // On storing, the count is the present size and the resize changes nothing; on loading, it
    // makes room for the loop below.
    materials.resize(ar.ExchangeCount(materials.size(), 3 * sizeof(double)));
    for (CSTMaterial& material : materials) {
        // The exchange works on a pointer that may come back null, so it gets a copy, which is
        // tested before it is copied back.
        auto object = std::make_unique<CSTMaterial>(material);
        ar.ExchangeObject(object);
        ar.Require(object != nullptr, "缺少衬砌材料");
        material = *object;
    }
}

void GroundSpringParams::Serialize(CArchive& ar) {
    ExchangeEnum(ar, IRAC, GroundSpringMode::kWholeRing, GroundSpringMode::kCompressionOnly);
    ar.Pad(4);
    for (double* value : {&GKNPlus, &GKTPlus, &GKNMinus, &GKTMinus}) ExchangeInRange(ar, *value, {}, "弹性抗力系数");
    ar.Pad(4);
}
