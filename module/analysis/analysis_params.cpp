#include "module/analysis/analysis_params.h"

#include "platform/foundation/archive.h"

void ControlParams::Serialize(CArchive& ar) { ar.Exchange(IMODL, IRIN, KSYM, ITER, NSTE, IOUT, Ata, Zata, DALF, ALF0); }

void SegmentJointParams::Serialize(CArchive& ar) {
    ar.Exchange(THICK, h, unitWeight, ILIN);
    ar.Pad(4);
    ar.Exchange(Kn0Plus, Kn0Minus, Um, Kq1, Kq2, Vm);
    ar.Exchange(Kst1Plus, Kst1Minus, Kst2Plus, Kst2Minus, SitaPlus, SitaMinus, Ecc0, Knq, Ksq);
    ar.Pad(4);

    materials.resize(ar.ExchangeCount(materials.size(), 3 * sizeof(double)));
    for (CSTMaterial& material : materials) {
        auto object = std::make_unique<CSTMaterial>(material);
        ar.ExchangeObject(object);
        ar.Require(object != nullptr, "缺少衬砌材料");
        material = *object;
    }
}

void GroundSpringParams::Serialize(CArchive& ar) {
    ar.Exchange(IRAC);
    ar.Pad(4);
    ar.Exchange(GKNPlus, GKTPlus, GKNMinus, GKTMinus);
    ar.Pad(4);
}
