#include "platform/widgets/resources.h"

#include "module/resources/images.h"

namespace {

const ModuleResources kResources{
    .images{
        {IDI_WORK_CONDITION, ":/sorvik/icons/work_condition.svg"},
        {IDI_CURRENT_WORK_CONDITION, ":/sorvik/icons/current_work_condition.svg"},
        {IDI_MODEL, ":/sorvik/icons/model.svg"},
        {IDI_WIZARD_STEP, ":/sorvik/icons/wizard_step.svg"},
    },
};

const CDynLinkLibrary kChainLink(kResources);

}  // namespace
