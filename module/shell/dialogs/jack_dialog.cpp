/*
 * Checks the stress under a jack's plate against a limit that follows from the concrete grade. The
 * grade sets the strength and the limit as soon as it changes, while the stress is worked out from
 * the load when the button is pressed. Results go into members first and reach their read-only
 * fields through `UpdateData(false)`.
 */
#include "module/shell/dialogs/jack_dialog.h"

#include <array>

#include "module/resources/images.h"
#include "platform/foundation/message.h"

namespace {

// `m_grade` is an index into this list, and its default of 4 relies on the order. The steps are
// uneven: 4 is C30 and 5 is C40.
constexpr std::array kGrades{"C10", "C15", "C20", "C25", "C30", "C40", "C50", "C55", "C60"};

}  // namespace

Fields CDlgJackCompression::DeclareFields() {
    return {Row({
        Column({
            Group("参数",
                  {
                      Number(IDC_THRUST, "千斤顶顶力 P:", "kN", m_load.thrust),
                      Number(IDC_ECCENTRICITY, "千斤顶偏心 e:", "mm", m_load.eccentricity),
                      Number(IDC_PLATE_WIDTH, "千斤顶顶板 B:", "mm", m_load.width),
                      Number(IDC_THICKNESS, "管片厚:", "mm", m_load.thickness),
                      Combo(IDC_GRADE, "混凝土等级:", m_grade, {kGrades.begin(), kGrades.end()}).OnChange([this] {
                          OnGradeChanged();
                      }),
                  }),
            Group("结果",
                  {
                      Number(IDC_STRESS, "σ<sub>c</sub>:", "MPa", m_stress).ReadOnly(),
                      Number(IDC_STRENGTH, "R<sub>a</sub>:", "MPa", m_strength).ReadOnly(),
                      Number(IDC_LIMIT, "1.65R<sub>a</sub>:", "MPa", m_limit).ReadOnly(),
                      Label("说明：当σ<sub>c</sub>≤1.65R<sub>a</sub>时验算满足"),
                      Button(IDC_CHECK, "验算", [this] { OnCheck(); }),
                  }),
        }),
        Sketch(IDB_JACK),
    })};
}

void CDlgJackCompression::OnCheck() {
    if (!ReadLoad()) return;
    m_stress = JackStress(m_load);
    // Shows the stress before the message box opens, so the user can compare the numbers while
    // reading the verdict.
    UpdateData(false);
    if (PassesLocalCompression(m_stress, m_limit)) {
        AfxMessageBox("满足千斤顶局部抗压", Severity::kInformation);
    } else {
        AfxMessageBox("不满足千斤顶局部抗压", Severity::kWarning);
    }
}

// Typed values are stored first, since `ShowStrength` rewrites all the controls. The stress stays
// as it is, for it depends on the load and not on the grade.
void CDlgJackCompression::OnGradeChanged() {
    StoreAcceptable();
    ShowStrength();
}

// Also serves as the first filling of the controls when the dialog opens. The strength must be set
// before the limit, which is derived from it.
void CDlgJackCompression::ShowStrength() {
    m_strength = ConcreteAxialStrength(kGrades.at(m_grade));
    m_limit = LocalCompressionLimit(m_strength);
    UpdateData(false);
}

// Beyond what the fields check, the plate width and the thickness must be above 0. The first that
// fails is named, and no stress is computed then.
bool CDlgJackCompression::ReadLoad() {
    if (!UpdateData()) return false;
    if (m_load.width <= 0) return Refuse(IDC_PLATE_WIDTH, "“千斤顶顶板 B”应大于 0。");
    if (m_load.thickness <= 0) return Refuse(IDC_THICKNESS, "“管片厚”应大于 0。");
    return true;
}
