#pragma once

#include "module/analysis/analysis_model.h"

/// Adds or edits the model's load of one kind, and puts it on `nodes`. `edit` shows the load's dialog and tells whether
/// it was confirmed; when not, the model stays as it was. There must be a section.
///
/// A new load takes its water level and its partial factor from the current work condition.
template <class Load, std::predicate<Load&> Edit>
void EditLoad(CKWProfOrnModel& model, LoadType type, NodeSpan nodes, Edit edit) {
    if (Load* load = model.GetLoad<Load>(type)) {
        if (edit(*load)) model.ModifyLoad(nodes, type);
        return;
    }

    auto load = std::make_unique<Load>();
    load->SetSection(model.GetSection());
    load->SetSurroundingRock(&model.GetSurroundingRock());
    // A water load has no level unless the work condition gives it one.
    if (!model.FollowCurrentCondition(*load) && GetOtherWaterLevel(type)) return;
    if (edit(*load)) model.AddLoad(std::move(load), nodes, type);
}
