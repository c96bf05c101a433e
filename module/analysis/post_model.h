#pragma once

#include <array>
#include <optional>

#include "module/design/section.h"
#include "platform/foundation/object.h"

class AnalysisDocument;
class CDesignCode;
class ReportPen;

enum class Extreme { kLargestN, kSmallestN, kLargestM, kSmallestM };

inline constexpr std::array kAllExtremes{Extreme::kLargestN, Extreme::kSmallestN, Extreme::kLargestM,
                                         Extreme::kSmallestM};

/// The forces at the start of an extreme element, and the steel that they need.
struct ExtremeResult {
    double M = 0;     ///< kN·m
    double N = 0;     ///< kN
    float As = 0;     ///< mm²
    float As2 = 0;    ///< mm²
    int element = 0;  ///< its number in the results; 0 for none
    /// False when the section cannot be reinforced for these forces, so that the areas mean nothing. Not stored.
    bool designed = false;
};

/// Whether the report lists every element, or only those with extreme forces.
enum class ReportDetail { kExtremesOnly = 0, kAllElements = 1 };

struct ReportSetting {
    ReportDetail forceOutput = ReportDetail::kExtremesOnly;
    ReportDetail reinforcementOutput = ReportDetail::kExtremesOnly;

    friend bool operator==(const ReportSetting&, const ReportSetting&) = default;
};

/// What the current design code makes of a document's results.
class CKWPostModel : public CObject {
public:
    DECLARE_RUNTIME_CLASS

    struct DesignInput {
        SectionForces forces;
        SectionSize size;
    };

    /// The document that owns the post model.
    void SetDocument(const AnalysisDocument* document) { m_document = document; }

    /// Finds the four extreme elements and designs them. Without results it clears them.
    void ComputeExtremes();
    const ExtremeResult& GetExtreme(Extreme which) const { return m_extremes.at(static_cast<int>(which)); }
    /// An index into the results; the first of equals. Joints, bolts and side rings compete with the segments.
    std::optional<int> FindExtremeElement(Extreme which) const;

    /// The document must have results with an element at this index.
    DesignInput GetDesignInput(int elementIndex) const;

    bool Design(SectionForces forces, SectionSize size, PeijinResult& result) const;
    CrackWidthResult CheckCrackWidth(SectionForces forces, SectionSize size, SteelAreas steel) const;
    CrackResistResult CheckCrackResistance(SectionForces forces, SectionSize size, SteelAreas steel) const;

    /// Chapter 2 (results_chapter.cpp). The document must have results, and its `DiagramFiles` must exist.
    void WriteReport(ReportPen& pen, const ReportSetting& setting) const;

    void Serialize(CArchive& ar) override;

private:
    /// Nothing when no steel makes the section carry the forces.
    std::optional<PeijinResult> TryDesign(const DesignInput& input) const;

    friend class ResultsChapter;

    const AnalysisDocument* m_document = nullptr;
    std::array<ExtremeResult, kAllExtremes.size()> m_extremes;
};
