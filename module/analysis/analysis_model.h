#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "module/analysis/analysis_input.h"
#include "module/analysis/wizard.h"
#include "module/model/loads/load.h"
#include "module/model/section.h"
#include "module/model/surrounding_rock.h"
#include "module/model/work_condition.h"

/// A named model in the workspace tree.
class CKWAnalysisModel : public CObject, public CKWWorkspaceItem {
public:
    DECLARE_RUNTIME_CLASS

    /// Uses up a number, which makes the name when none is given.
    explicit CKWAnalysisModel(CString name = {});

    CString GetItemText() const override { return m_name; }
    void Serialize(CArchive& ar) override;

private:
    CString m_name;
    int m_storedImage = 3;  ///< an image index means nothing in another process, so it is only written back as read
};

/// The model of one lining: its section, the rock, one load of each kind, the work conditions and the settings of the
/// analysis. Every change goes through it, so that it can keep the document's drawing and its tree in step.
///
/// Where an operation takes a `LoadType`, any rock-pressure method stands for the rock pressure and either level of a
/// water pressure for that load.
class CKWProfOrnModel : public CKWAnalysisModel {
public:
    DECLARE_RUNTIME_CLASS

    /// Has the default rock and three work conditions, the first of them current.
    explicit CKWProfOrnModel(CString name = {});
    CKWProfOrnModel(const CKWProfOrnModel&) = delete;
    ~CKWProfOrnModel() override;

    /// The document that owns the model. Set it before any change.
    void SetDocument(LiningDocument* document);

    // The section and the rock.

    CKWSection* GetSection() const { return m_section.get(); }
    /// The mesh goes with the old section. The loads stay, and come back with the next mesh.
    void SetSection(std::unique_ptr<CKWSection> section);
    void DeleteSection();
    CKWSurroundingRock& GetSurroundingRock() const { return *m_rock; }

    // The loads.

    /// Null when there is none.
    template <class Load = CKWLoad>
    Load* GetLoad(LoadType type) const {
        return dynamic_cast<Load*>(m_loads.at(SlotOf(type)).get());
    }
    int CountLoads() const;
    /// Takes a load of a kind that the model lacks, and puts it on `nodes` if the current work condition includes it.
    void AddLoad(std::unique_ptr<CKWLoad> load, NodeSpan nodes, LoadType type);
    /// Shows the new values of a load on `nodes`, whether or not the current work condition includes it.
    void ModifyLoad(NodeSpan nodes, LoadType type);
    void RemoveLoad(LoadType type);
    /// Puts the included loads on a new mesh; all but the grouting, whose nodes must be picked again.
    void ReapplyLoads();
    /// Follows a change of the rock.
    void ReapplyRockPressure();
    /// Takes every load off the mesh, which is about to be deleted.
    void ResetLoads();

    // The work conditions. To replace them all: remove them, add the new ones, then replace the current one.

    int GetWorkConditionCount() const { return static_cast<int>(m_conditions.size()); }
    /// Null outside the list.
    CKWLoadWorkCondition* GetWorkCondition(int index) const;
    CKWLoadWorkCondition* GetCurrentWorkCondition() const { return m_current; }
    /// The one whose item is selected in the tree, or null.
    CKWLoadWorkCondition* GetSelectedWorkCondition() const;
    bool ContainsWorkCondition(const CKWWorkspaceItem* item) const;
    /// Making it current this way leaves the loads as they are.
    CKWLoadWorkCondition& AddWorkCondition(std::unique_ptr<CKWLoadWorkCondition> condition, bool makeCurrent);
    /// The current one stays current, outside the list, until it is replaced.
    void RemoveAllWorkConditions();
    /// Makes one of the list current, and gives the loads its factors and water levels. Loads that it drops leave the
    /// mesh; those that it brings in reach the mesh when they are next edited.
    void ReplaceCurrentWorkCondition(CKWLoadWorkCondition& condition);
    /// `type`, or its other water level, when the current work condition includes that.
    std::optional<LoadType> IsLoadInCurrentCondition(LoadType type) const;
    /// Gives the load the factor and the water level of the current work condition; false when that leaves it out.
    bool FollowCurrentCondition(CKWLoad& load) const;

    // The partial factors.

    /// Whether partial factors act: only under a design code that uses them. While none act, every load and the
    /// lining's weight act with 1, and the work conditions and the loads keep the factors that they hold for a code
    /// that uses them.
    static bool PartialFactorsAct();
    /// The partial factor with which a load of `type`, or the lining's weight, acts while `condition` is current. The
    /// ground springs act with 1 whatever their factor: the solver builds them from the coefficients as typed.
    static double GetActingFactor(const CKWLoadWorkCondition& condition, LoadType type);
    /// The same for the lining's weight in the current work condition; 1 without one.
    double GetDeadLoadFactor() const;
    /// Gives the loads on the mesh the values that the current design code's rule gives them, as after a change of the
    /// code. No factor that the document holds changes.
    void FollowDesignCode();
    /// The same for the model of every document, which all share the program's design code, and shows them.
    static void FollowDesignCodeInEveryDocument();

    // The analysis (analysis_preparation.cpp).

    /// Whether the current work condition and all its loads are defined. When not, it tells the user what is missing.
    bool CheckBeforeAnalysis() const;
    /// Needs that check, a section and a mesh. It adds the constraints that the calculation model needs to the
    /// document, or deletes those that it must not have, and tells the user so.
    void PrepareAnalysisInput(BeamAnalysisInput& input);
    /// A short text that changes with anything that an analysis takes from the model. Empty when none is possible.
    CString DigestAnalysisInput() const;

    // The workspace tree (model_tree.cpp).

    /// Where the steps of the wizard go. Set it before `AttachToTree`.
    void SetWizardRoot(HTREEITEM root) { m_wizardRoot = root; }
    /// Builds the wizard's branch and the model's own. A null tree detaches the model.
    void AttachToTree(CTreeCtrl* tree, HTREEITEM item) override;
    int GetImageIndex() const override;
    int GetContextMenuId() const override;

    /// Has the host show the whole of the changed model.
    void NotifyModelChanged() const;

    /// Section 1.3 below its heading, and section 1.4 (model_chapter.cpp).
    void WriteReport(ReportPen& pen) const;

    void Serialize(CArchive& ar) override;
    /// Links the section and the loads to their drawing objects, once the whole document has been read.
    void ResolveObjectIDs(const CKWDoc& doc);

    // Commands edit copies of these, and write them back.
    ControlParams m_controlParams;
    SegmentJointParams m_segmentJoint;
    GroundSpringParams m_groundSpring;

private:
    static constexpr std::size_t kSlotCount = 8;
    static std::size_t SlotOf(LoadType type);

    std::vector<CKWLoad*> GetLoads() const;
    void LinkLoads();
    /// Brings a load up to date on the whole mesh.
    void Reapply(CKWLoad& load);
    void ShowChange();

    void SerializeLoads(CArchive& ar);
    void SerializeWorkConditions(CArchive& ar);

    /// Null unless the current work condition includes the load.
    template <class Load = CKWLoad>
    const Load* GetIncludedLoad(LoadType type) const;
    /// All but the constraints.
    void CollectInput(BeamAnalysisInput& input) const;
    void CollectForces(BeamLoadData& load) const;
    void PrepareConstraints(BeamAnalysisInput& input);
    void AddAutoDisplacementConstraints(BeamAnalysisInput& input);

    void RefreshTree();
    void MarkCurrentWorkCondition() const;

    LiningDocument* m_document = nullptr;
    std::unique_ptr<CKWSection> m_section;
    std::unique_ptr<CKWSurroundingRock> m_rock = std::make_unique<CKWSurroundingRock>();
    std::array<std::unique_ptr<CKWLoad>, kSlotCount> m_loads;  ///< by `SlotOf`

    std::vector<std::unique_ptr<CKWLoadWorkCondition>> m_conditions;
    CKWLoadWorkCondition* m_current = nullptr;
    std::unique_ptr<CKWLoadWorkCondition> m_unlistedCurrent;

    Wizard m_wizard;
    HTREEITEM m_wizardRoot = nullptr;
    HTREEITEM m_loadsFolder = nullptr;
    HTREEITEM m_conditionsFolder = nullptr;

    // Only carried from file to file.
    int m_reserved = 0;
    int m_storedImage = 4;
};
