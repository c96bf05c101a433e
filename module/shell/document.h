#pragma once

#include <memory>
#include <optional>

#include "module/analysis/analysis_document.h"
#include "module/analysis/analysis_model.h"
#include "module/analysis/diagrams.h"
#include "module/analysis/post_model.h"
#include "module/model/consand_rest.h"
#include "module/shell/display_mask.h"

class CKWToolBar;
class CVelborWorkSpaceTree;

enum class ResultFamily { kNone = -1, kForce = 0, kDisplacement = 1, kGroundReaction = 2 };

/// The result that the views of a document show, and how. None of it is saved.
struct PostDisplay {
    static constexpr int kNoItem = -1;
    static constexpr int kDisplacementVectors = 3;

    ResultFamily m_nPostFamily = ResultFamily::kNone;
    int m_nPostItem = kNoItem;  ///< a component of the family, or `kDisplacementVectors`
    RingPosition m_nPostPosition = RingPosition::kRingB;
    MemberKind m_nPostMemberType = MemberKind::kSegment;
    ForceLabels m_nPostNodeOption = ForceLabels::kExtremesOnly;
    float m_fForceScale = 0.01F;  ///< of the ground reactions too
    float m_fDisplacementScale = 10;
    COLORREF m_crForceColor = kBlue;
    COLORREF m_crDisplacementColor = kBlue;
    /// Whether the user has typed the scale. One that nobody typed is a guess for every ring and load, so it gives way
    /// where the diagram would cross the ring.
    bool m_bForceScaleTyped = false;
    bool m_bDisplacementScaleTyped = false;

    /// Whether `results` have members of `kind` at `ring`; bolts are only between rings, segments and joints only
    /// within one. Without results only the segments of ring B count, which every model has.
    static bool CanShow(const CBeamFEMPost* results, RingPosition ring, MemberKind kind);
    static bool CanShow(const CBeamFEMPost* results, RingPosition ring);
    /// Turns a position or a member kind that `results` do not have into ring B, and into the first kind that the
    /// position has. A diagram of members that are not there is empty, in the view and in the report.
    void FitToResults(const CBeamFEMPost* results);
};

/// One lining design, kept in a ".vqs" file: the model, the results of its last analysis, and the commands on both.
class CQZInterPellunSTDoc : public AnalysisDocument, public PostDisplay {
public:
    DECLARE_RUNTIME_CLASS

    CQZInterPellunSTDoc();
    ~CQZInterPellunSTDoc() override;

    CKWProfOrnModel& GetModel() const { return *m_pModel; }
    CKWPostModel& GetPostModel() const { return *m_pPostModel; }
    const CBeamFEMPost* GetResults() const override { return m_pFemPost.get(); }
    /// Whether the model has changed since the analysis, in a way that bears on its results.
    bool HasOutdatedResults() const;

    // The file, and the document's place in the main window (document.cpp).

    bool OnOpenDocument(const std::filesystem::path& path) override;
    void Serialize(CArchive& ar) override;
    void OnActivate(CWorkspaceBar* bar, CKWView* view) override;
    void OnDeactivate(CWorkspaceBar* bar) override;
    void ShowModuleControlBars(bool show, CKWMainFrame* frame) override;
    int GetContextMenuId() const override;

    // Services to the model and the dialogs (document_display.cpp).

    void UpdateDisplay(UpdateHint hint = UpdateHint::kRedraw) override;
    DisplayMask GetDisplayMask() const { return m_nDisplayMask; }
    void SetDisplayMask(DisplayMask mask);
    NodeList CollectNodes() const override;
    SectionSize GetSectionBH() const override;

    // Each guard tells the user when what it asks for is missing.
    bool CheckSection() const;
    bool CheckWorkCondition() const;
    bool CheckMesh() const;

    /// The results go with the mesh; the loads stay, without their boundary objects.
    void DeleteAllMesh() override;

private:
    void InitMaterials();
    void InitDisplayUnits();
    bool CreateWorkspaceTree(CWorkspaceBar& bar);
    void SerializeReportSetting(CArchive& ar);
    /// Has the host save a document that has no file yet; false when it still has none.
    bool EnsurePathName();

    // document_display.cpp
    void MapDisplayCommands();
    void OnDisplaySettings();

    // document_modelling.cpp
    void MapModellingCommands();
    void OnControlParams();
    void OnEditMaterials();
    void OnSetSection();
    void OnViewSection();
    void OnDeleteSection();
    void OnWorkConditions();
    void OnUpdateDisabledCommand(CCmdUI& ui);

    // document_analysis.cpp
    void MapAnalysisCommands();
    void OnGenerateMesh();
    void OnAnalyse();
    /// Asks before outdated results are used together with the present model; false when the user declines.
    bool ConfirmResults() const;
    void OnReadResults();
    void DropResults();

    // document_loads.cpp
    void MapLoadCommands();
    void OnSurroundingRock();
    void OnRockPressureDirect();
    void OnRockPressureCoef();
    void OnRockPressureProtodyakonov();
    void OnRockPressureTerzaghi();
    void OnRockPressureDepth();
    void OnViewRockPressure();
    void OnExWaterPressure();
    void OnInWaterPressure();
    void OnSeismicLoad();
    void OnTemperatureLoad();
    void OnGroundSpring();

    // document_checks.cpp
    void MapCheckCommands();
    void OnCodeSelect();
    void OnReinforcement();
    void OnJackCheck();
    void OnConsandRest();

    // document_report.cpp
    void OnGenerateReport();

    std::unique_ptr<CKWProfOrnModel> m_pModel = std::make_unique<CKWProfOrnModel>("模型");
    std::unique_ptr<CKWPostModel> m_pPostModel = std::make_unique<CKWPostModel>();
    std::unique_ptr<CKWConsandRest> m_pConsandRest = std::make_unique<CKWConsandRest>();
    std::unique_ptr<CBeamFEMPost> m_pFemPost;
    std::optional<ReportSetting> m_pReportSetting = ReportSetting{};
    DisplayMask m_nDisplayMask = kShowEverything;
    DisplayMask m_maskBeforeResults = kShowEverything;  ///< the one that showing results replaced

    // The tree's items point to the objects above, so it is destroyed before them.
    std::unique_ptr<CVelborWorkSpaceTree> m_pWorkspaceTree;
    std::unique_ptr<CKWToolBar> m_pResultToolBar;
    std::unique_ptr<CKWToolBar> m_pDisplayToolBar;
};
