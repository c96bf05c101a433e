#pragma once

#include <filesystem>
#include <optional>

#include "module/shell/document.h"
#include "platform/host/frame/fem_view.h"

/// Shows a lining document: the host draws the model, and this view adds the result that the document has chosen.
class CQZInterPellunSTView : public CQZFem2dView {
public:
    DECLARE_RUNTIME_CLASS

    CQZInterPellunSTView();

    CQZInterPellunSTDoc& GetLiningDocument() const;

    /// Writes the whole diagram of an internal force as a bitmap fit for print, whatever the view shows now. Throws
    /// when the picture cannot be drawn or written.
    void SaveResultBitmap(const std::filesystem::path& file, ForceComponent component);

    /// The scale at which the document's diagram is drawn: the one that it holds, or for a scale that was never typed
    /// the one fitted to the ring. Nothing when no diagram is shown.
    static std::optional<double> FindDrawnScale(const CQZInterPellunSTDoc& doc);

protected:
    void DrawPostResult(CKWCanvas& canvas) override;
    /// Results that no longer belong to the model are kept, and shown, but never without saying so.
    CString GetPostNotice() const override;

private:
    void MapResultCommand(int id, ResultFamily family, int item);
    void ChooseResult(ResultFamily family, int item);
    void OnPostDisplaySettings();
    void OnGroutingPressure();
    void OnDeleteGroutingPressure();
};
