/*
 * Binds the bubble's text field and logs a click on it.
 */
#include "screens/widgets/view_guide_tip.h"

#include "framework/ui/export_view_tool.h"

void ViewGuideTip::getExportNodeNames() { labelContent = bindNode<platform::ui::TextField>("CC_labelContent"); }

void ViewGuideTip::on_click_labelContent() { ExportViewTool::logClick("labelContent"); }
