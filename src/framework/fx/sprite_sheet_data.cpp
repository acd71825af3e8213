/*
 * Names the record fields of a frame and a clip, and copies a frame's four values onto a renderer.
 */
#include "framework/fx/sprite_sheet_data.h"

#include "platform/core/record_impl.h"
#include "platform/render/sprite_renderer.h"

RECORD_FIELDS(SpriteFrame, picture, columns, rows, frame)
RECORD_FIELDS(SpriteSheetData, name, sprites)

void SpriteFrame::showOn(platform::render::SpriteRenderer& renderer) const {
    renderer.picture = picture;
    renderer.columns = columns;
    renderer.rows = rows;
    renderer.frame = frame;
}
