#pragma once

#include <map>
#include <optional>

#include "module/shell/dialogs/load_dialog.h"

/// The dialog of a load whose intensities a formula gives at the press of a button, and which the user may also type.
///
/// It computes as it opens while the load has no intensities from this formula, and until the first OK of its kind in
/// the process. Otherwise it shows the stored intensities, with a note when they are not what the inputs give. On OK it
/// asks before it hands over a result that a change of the inputs has left behind.
class ComputedLoadDialog : public LoadDialog {
public:
    enum : int { IDC_NOTE = 13999 };

protected:
    static constexpr double kLargestIntensity = 999999;

    /// `hasResults` tells whether the load's intensities came from this kind of dialog.
    ComputedLoadDialog(std::string title, const CKWLoad& load, bool hasResults, QWidget* parent)
        : LoadDialog(std::move(title), load, parent), m_hasResults(hasResults) {}

    /// Whether the formula holds for the inputs. When not, it has told the user.
    virtual bool CheckInputs() { return true; }
    /// Sets the members of the results from those of the inputs.
    virtual void Compute() = 0;

    /// A characteristic value that `Compute` sets, shown as its design value. It has no range yet.
    Field Result(int id, std::string label, std::string unit, double& member);
    /// The same within the usual range.
    Field Intensity(int id, std::string label, double& member, std::string unit = kPressureUnit);
    /// With the place for the note.
    Field ComputeButton(int id);

    void OnInitDialog() override;
    bool Accept() override;

private:
    /// A result, and its state when it last agreed with the inputs.
    struct TrackedResult {
        double* member;
        double shown = 0;
        std::optional<double> computed = {};  ///< nothing when it never has
    };

    void OnCompute();
    bool ShowComputed();
    /// What the inputs give now, by control id. The results stay as they are.
    std::map<int, double> Evaluate();
    bool HasStaleResult();
    void UpdateNote();

    bool m_hasResults;
    std::map<int, TrackedResult> m_results;  ///< by control id
};
