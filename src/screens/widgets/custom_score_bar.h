#pragma once
// CustomScoreBar: a floating "+" score number. It pops in and rises, then goes back to the pool under
// "number". One sequence, built with the bar, serves every play.

#include "framework/input/custom_component.h"
#include "platform/tween/tween.h"
#include "platform/ui/text_field.h"

class CustomScoreBar : public CustomComponent {
public:
    static constexpr const char* kAddress = "ui://main/CustomScoreBar";
    static constexpr const char* kPoolKey = "number";

    std::string getSourceName() override { return kAddress; }
    void getExportNodeNames() override;
    void onCreate() override;
    /// Shows "+value" at (x, y); while a play runs it only warns.
    void play(float x, float y, int value);
    /// Numbers on show now.
    static int& scoreCount();

    platform::Ref<platform::tween::Tween> tween;  // the show, kept for every play
    bool isPlaying = false;
    float startY = 0;
    float startX = 0;
    platform::Ref<platform::ui::TextField> score;

private:
    void onTweenComplate();
};
