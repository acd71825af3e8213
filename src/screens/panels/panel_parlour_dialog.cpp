/*
 * Copies a PanelParlourDialogContext given at opening into ctx, otherwise leaving ctx alone.
 */
#include "screens/panels/panel_parlour_dialog.h"

void PanelParlourDialog::onPrepareData() {
    if (auto* given = std::any_cast<PanelParlourDialogContext>(&context)) ctx = *given;
}
