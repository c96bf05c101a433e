// The records of the model in a document file: their bytes, and what becomes of bad ones.
#include <cfloat>

#include <gmock/gmock.h>

#include "module/model/consand_rest.h"
#include "module/model/material.h"
#include "module/model/work_condition.h"
#include "module/resources/images.h"
#include "tests/module/model/all_loads.h"
#include "tests/support/damage.h"
#include "tests/support/meshed_ring.h"

namespace {

/// The bytes of these fields, each in the form of its type.
template <class... Fields>
std::string Bytes(Fields... fields) {
    CArchive ar;
    // The C++ type of an argument decides its bytes, so 10 and 10. are different fields. Literals
    // become CString, and the fold below writes the arguments from left to right.
    const auto write = [&](auto field) {
        std::conditional_t<std::is_pointer_v<decltype(field)>, CString, decltype(field)> value = field;
        ar.Exchange(value);
    };
    (write(fields), ...);
    return ar.GetBytes();
}

std::string Store(CObject& object) {
    CArchive ar;
    object.Serialize(ar);
    return ar.GetBytes();
}

void Load(CObject& object, const std::string& bytes) {
    CArchive ar(bytes);
    object.Serialize(ar);
    // A record must use up its bytes exactly; any left over mean that the reader and the expected
    // layout disagree.
    EXPECT_EQ(ar.GetBytesLeft(), 0);
}

/// The start of a load's record: its name, the load counter, the factor and no arrow lines.
std::string LoadHead(const CString& name) { return Bytes(name, 41, 1.0, 0); }

/// A document file as far as the model goes.
struct ModelFile : CObject {
    void Serialize(CArchive& ar) override {
        doc.Serialize(ar);
        ar.ExchangeObject(section);
        // No count is written for the loads, so the reader relies on there being eight, some of
        // which may be null.
        for (auto& load : loads) ar.ExchangeObject(load);
        if (ar.IsStoring()) return;

        // References are stored as identifiers and can be resolved only once the document is read.
        // The section comes before the loads, and each load gets the section only after its own
        // objects are resolved.
        if (section) section->ResolveObjectIDs(doc);
        for (auto& load : loads) {
            if (!load) continue;
            load->ResolveObjectIDs(doc);
            load->SetSection(section.get());
        }
    }

    // The document is declared first and so destroyed last, after the loads and the section that
    // point into it.
    TestDocument doc;
    std::unique_ptr<CKWSection> section;
    // An int does not convert to a unique_ptr, so the braces make eight null entries and not one
    // element.
    std::vector<std::unique_ptr<CKWLoad>> loads{8};
};

std::string StoreLoadedRing() {
    ModelFile file;
    auto section = std::make_unique<CKWSTGeneralSect>(SegmentLayoutParam{});
    // The section is attached and meshed before the loads are applied, because they need its nodes
    // and its curves. One division gives a small ring of 8 nodes.
    section->AttachToDocument(file.doc);
    MeshRing(file.doc, *section, 1);
    file.section = std::move(section);
    file.loads = MakeAllLoads();
    for (const auto& load : file.loads) {
        load->SetSection(file.section.get());
        load->SetFactor(1.5);
        load->ApplyToModel(file.doc, file.doc.CollectNodes());
    }
    return Store(file);
}

TEST(Records, LoadsHaveTheirFieldsInOrder) {
    const auto loads = MakeAllLoads();
    CKWLoad setsTheCounter;
    // Reading a record sets the counter that all loads share to 41. That is why each expected head
    // holds 41, and why the load made at the end is called 荷载42.
    Load(setsTheCounter, LoadHead("荷载"));

    const std::string expected[]{
        LoadHead("围岩压力") + Bytes(-10., -20., 30., 40., 50., 60., -70., -80., -5, -1, -1, -1, -1),
        LoadHead("校核条件下内水压力") + Bytes(1, 10., 1, 6., 7., 8., 9., "校核水位动水压力", 0, 0),
        LoadHead("设计条件下外水压力") + Bytes(0, 10., 0, 3.5, 0.25, 4., 0.2, 0),
        LoadHead("灌浆压力") + Bytes(0.3, 0, -1),
        LoadHead("地震荷载") + Bytes(100., 0.2, 3., 4., 6., 1, -1, -1, 0),
        LoadHead("温度荷载") + Bytes(1., 2., 3., 4., 5., 6., 7e6, 0.2, 1234., 0),
        LoadHead("衬砌自重") + Bytes(25., 20., 0),
        LoadHead("地层弹簧") + Bytes(3, 20., 0.3, 9e3, 0.5, 1., 2., 3., 4., 0.6, 0.7, 0.8, 0.9, 0, 0, 0, 0, 0),
    };
    for (std::size_t i = 0; i < loads.size(); ++i) EXPECT_EQ(Store(*loads[i]), expected[i]) << loads[i]->GetName();
    EXPECT_EQ(CKWLoad().GetName(), "荷载42");
}

TEST(Records, RockMaterialAndCurveHaveTheirFieldsInOrder) {
    CKWSurroundingRock rock;
    rock.SetBasicInfo({3, 20, 0.3, 9e3, 7, 0.5, {1, 2, 3, 4}, {5, 6, 7, 8}});
    rock.SetDepthAndSurcharge(11, 12);
    rock.SetPressureCoefficients(13, 14);
    rock.SetCollapseReduction(0.8);
    rock.SetStressRatio(15);
    rock.SetDeepShallowParams(16, 17);
    EXPECT_EQ(Store(rock),
              Bytes(3, 20., 0.3, 9e3, 7., 0.5, 1., 2., 3., 4., 5., 6., 7., 8., 11., 12., 13., 14., 15., 16., 17.));

    CSTMaterial material;
    EXPECT_EQ(Store(material), Bytes(8345, "衬砌材料", 3e7, 0.3, 0.00225));

    CKWConsandRest curve;
    curve.SetParameters({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3, 15, 16}, false);
    EXPECT_EQ(Store(curve),
              Bytes("特征曲线法", 1., 2., 3., 4., 5., 6., 7., 8., 9., 10., 11., 12., 13., 14., 3, 15., 16.));
}

TEST(Records, AWorkConditionKeepsStoredImageIndicesWithoutUsingThem) {
    std::string bytes = Bytes("检修期", 7, 900, -5, 10);
    // Entry i has the factor 1 + i / 16, which a double holds exactly. Only entry 8 is switched
    // on, with 1 + 8 / 16 = 1.5.
    for (int i = 0; i < 10; ++i) bytes += Bytes(i == 8 ? 1 : 0, 1 + i / 16.0);
    CKWLoadWorkCondition condition;
    Load(condition, bytes);

    EXPECT_EQ(condition.GetEntry(LoadType::kInWaterCheck), (LoadCombEntry{true, 1.5}));
    // The stored indices 900 and -5 are not used for display, yet they are written back unchanged,
    // so the record keeps its bytes.
    EXPECT_EQ(GetWorkspaceImageList().GetImageId(condition.GetImageIndex()), IDI_WORK_CONDITION);
    EXPECT_EQ(GetWorkspaceImageList().GetImageId(condition.GetCurrentImageIndex()), IDI_CURRENT_WORK_CONDITION);
    EXPECT_EQ(Store(condition), bytes);
    EXPECT_EQ(CKWLoadWorkCondition().GetName(), "工况 8");
}

TEST(Records, ASectionHoldsItsOwnArcsInlineAndMayMissOne) {
    CKWArc hostArc({}, 2.65, 1, 2);
    const std::string arc = Store(hostArc) + Bytes(1, 0, 2, 9, 3, 0.3, 0.1, 0.2, 0.5, 0.25, 4);
    // The first arc follows in full after its marker, and the closing -1 stands for a segment
    // without an arc, which is read as null and stored as -1 again.
    const std::string bytes = Bytes("断面", 6, 2.5, 2.8, 1., 0, 2, 0.1, 3, 0.4, 0, 1) + arc + Bytes(-1);
    CKWSTGeneralSect section;
    Load(section, bytes);

    ASSERT_EQ(section.GetSegmentCount(), 2);
    EXPECT_EQ(section.GetSegmentArc(0)->GetDivisionCount(), 9);
    EXPECT_EQ(section.GetSegEndBoltAngle(0), 0.2);
    EXPECT_EQ(section.GetSegmentArc(1), nullptr);
    // The symbol sizes belong to the class and not to one arc, so reading a record changes them
    // for all arcs.
    EXPECT_EQ(CKWSegmentArc::GetBoltSymbolSize(), 0.5);
    EXPECT_EQ(CKWSegmentArc::GetJointSymbolSize(), 0.25);
    EXPECT_EQ(Store(section), bytes);
    // The record set the section counter to 6, so the clone takes the number 7.
    EXPECT_EQ(section.Clone()->GetName(), "断面7");
}

TEST(Records, ALoadedRingComesBackWithAllItsLinksAndTheSameBytes) {
    const std::string bytes = StoreLoadedRing();
    // The file holds the class name as it is spelled in the code, after its length of 17. Renaming
    // the class would change the bytes and break the reading of existing files.
    EXPECT_THAT(bytes, testing::HasSubstr(Bytes(std::uint16_t{12}, std::uint16_t{17}) + "CLdTempertureLoad"));
    ModelFile file;
    Load(file, bytes);
    EXPECT_EQ(Store(file), bytes);
    EXPECT_EQ(file.loads[0]->GetFactor(), 1.5);
    // The pick was stored as identifiers, so after loading it must point at the nodes of the new
    // document.
    EXPECT_EQ(dynamic_cast<CLdGroutingPressure&>(*file.loads[3]).GetPickedNodes(), file.doc.CollectNodes());

    // Links that were not restored would leave forces, springs or arcs behind here. The ring has 8
    // nodes and 8 elements, which makes 16.
    for (const auto& load : file.loads) load->RemoveFromModel();
    file.section->DetachFromDocument(file.doc);
    EXPECT_EQ(file.doc.GetDrawList().size(), 2 * 8) << "only the nodes and the elements are left";
}

TEST(Records, RefusesAnIdentifierOfNoObjectOrOfAnotherKind) {
    MeshedRing ring;
    const auto loads = MakeAllLoads();
    ring.Apply(*loads[0]);
    const int node = ring.doc.CollectNodes()[0]->GetID();
    const int sideForce = ring.doc.GetObjects<CKWDrwBndFrcFS>()[0]->GetID();
    const int loneForce = ring.doc.Add(std::make_unique<CKWBndFrc>()).GetID();

    // The four identifiers fail in different ways: no object, a node, a side force, which is a
    // CKWBndFrc by type but no edge force, and a force that was never given a partner.
    for (const int id : {9999, node, sideForce, loneForce}) {
        CLdLiningDeadLoad load;
        Load(load, LoadHead("衬砌自重") + Bytes(26., 20., 1, id));
        // Reading the record succeeds, because an identifier is only a number until it is
        // resolved; the refusal has to come at this step.
        EXPECT_THROW(load.ResolveObjectIDs(ring.doc), CArchiveException) << id;
    }

    CKWLoad withANodeForALine;
    Load(withANodeForALine, Bytes("荷载", 1, 1., 1, node));
    EXPECT_THROW(withANodeForALine.ResolveObjectIDs(ring.doc), CArchiveException);

    CKWSTGeneralSect withANodeForAnArc;
    Load(withANodeForAnArc, Bytes("断面", 1, 2.5, 2.8, 1., 1, 1, 0.1, 3, node));
    EXPECT_THROW(withANodeForAnArc.ResolveObjectIDs(ring.doc), CArchiveException);
}

TEST(Records, RefusesCountsAndIndicesOutOfRange) {
    // The zeros fill up the record after the bad field, so a small wrong count or index is refused
    // for its value and not because the data ran out. Parts of them also stand in for doubles
    // before the field: 64 bytes are eight, 40 bytes five.
    const std::string zeros(400, '\0');
    const std::pair<const char*, std::string> cases[]{
        {"CKWLoad", Bytes("荷载", 1, 1., -2)},
        {"CKWLoad", Bytes("荷载", 1, 1., 1 << 30)},
        {"CLdExWaterPressure", LoadHead("水位") + Bytes(0, 10., 2)},
        {"CLdSRockPressure", LoadHead("方法") + zeros.substr(0, 64) + Bytes(4)},
        {"CLdSeismicLoad", LoadHead("水流") + zeros.substr(0, 40) + Bytes(2)},
        {"CKWLoadWorkCondition", Bytes("工况", 1, 0, 0, 9)},
        {"CKWSurroundingRock", Bytes(6)},
        {"CKWSTGeneralSect", Bytes("断面", 1, 2.5, 2.8, 1., 1, -1)},
        {"CKWSTGeneralSect", Bytes("断面", 1, 2.5, 2.8, 1., 1, 1, 0.1, 1 << 30)},
    };
    for (const auto& [name, start] : cases) {
        CArchive ar(start + zeros);
        EXPECT_THROW(CRuntimeClass::FromName(name)->CreateObject()->Serialize(ar), CArchiveException) << name;
    }
}

TEST(Records, TakeTheEndsOfTheDialogsRangesAndRefuseWhatLiesBeyondOrIsNotANumber) {
    const auto rockWith = [](const RockBasicInfo& info) {
        auto rock = std::make_unique<CKWSurroundingRock>();
        rock->SetBasicInfo(info);
        return rock;
    };
    auto inWater = std::make_unique<CLdInWaterPressure>();
    inWater->SetParameters({.designHead = 999.999});  // typed as 999999 mm
    auto exWater = std::make_unique<CLdExWaterPressure>();
    exWater->SetParameters({.designHead = 99.999});
    auto temperature = std::make_unique<CLdTempertureLoad>();
    temperature->SetParameters({.liningTempDiff = -272});
    // The area of a segment of the greatest width and thickness that the material sheet takes.
    const double largestArea = RectangleArea(FLT_MAX, FLT_MAX);
    auto material = std::make_unique<CSTMaterial>();
    material->SetA(largestArea);

    const struct {
        const char* field;
        std::unique_ptr<CObject> record;
        double end;  ///< of the range, in the unit kept; its bytes are found once in the record
        double beyond;
    } cases[] = {
        {"in-water head", std::move(inWater), 999.999, 1000.001},
        {"ex-water head", std::move(exWater), 99.999, 100.001},
        {"rock modulus", rockWith({.modulus = 99999999999}), 99999999999, 1.00001e11},
        {"friction angle", rockWith({.frictionAngle = Radians(90)}), Radians(90), Radians(90.01)},
        {"lining temperature", std::move(temperature), -272, -272.5},
        {"section area", std::move(material), largestArea, 2 * largestArea},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string bytes = Store(*c.record);
        // The value is located by its bytes, which works only if they occur once. A second match
        // could mean damaging another field, so the test stops there.
        const std::size_t at = bytes.find(Bytes(c.end));
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(bytes.find(Bytes(c.end), at + 1), std::string::npos);
        EXPECT_NO_THROW(Load(*c.record->GetRuntimeClass().CreateObject(), bytes));
        // Not-a-number compares false with everything, so a check of the form "below low or above
        // high" would let it through. The infinities test both ends.
        for (const double damaged : {c.beyond, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            // The eight bytes of the double are replaced in place, so the record keeps its length
            // and the fields after it stay where they were.
            const std::string copy = bytes.substr(0, at) + Bytes(damaged) + bytes.substr(at + sizeof(double));
            EXPECT_THROW(Load(*c.record->GetRuntimeClass().CreateObject(), copy), CArchiveException) << damaged;
        }
    }
}

TEST(Records, ADamagedFileIsRefusedOrGivesAModelThatCanBeUsed) {
    // Damage may be refused or may give a readable model; both are fine. There are no expectations
    // on values: the test passes if no other exception escapes and nothing crashes.
    for (const std::string& bytes : DamagedCopies(StoreLoadedRing(), 600)) {
        ModelFile file;
        try {
            CArchive ar(bytes);
            file.Serialize(ar);
        } catch (const CArchiveException&) {
            // Only CArchiveException counts as a refusal. The half-read file is destroyed here, so
            // that must work as well.
            continue;
        }
        for (const auto& load : file.loads) {
            if (!load) continue;
            // A model that was accepted goes through update, removal, cleaning and a new
            // application, so that links which were read but are wrong show up.
            load->UpdateModel(file.doc);
            load->RemoveFromModel();
            file.doc.CleanDeletedObjects();
            load->ApplyToModel(file.doc, file.doc.CollectNodes());
        }
    }
}

}  // namespace
