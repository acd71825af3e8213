/*
 * Turns a value in a range into the look of a bar. The setters store a field and call update(),
 * which sets the "bar" and "title" children from the stored state; ratio() gives the share from 0
 * to 1. onConstructed() has to run first, because a bar that is not a filled image is sized from
 * the width taken there.
 */
#include "platform/ui/progress_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/image.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_tween.h"

namespace platform::ui {

ProgressBar::ProgressBar() = default;

void ProgressBar::onConstructed() {
    // Taken before update() shrinks the bar; read later, it would be the shrunk width.
    if (auto bar = child("bar")) barFullWidth_ = bar->width();
    update();
}

void ProgressBar::setValue(double v) {
    value_ = v;
    update();
}

void ProgressBar::setRange(double min, double max) {
    min_ = min;
    max_ = max;
    update();
}

void ProgressBar::setTitleType(TitleType t) {
    titleType_ = t;
    update();
}

double ProgressBar::ratio() const {
    // An empty or reversed range counts as 0, which also avoids a division by zero. Only the share
    // is clamped: 150 in 0 to 100 gives 1, while the title can still read 150.
    if (max_ <= min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0);
}

void ProgressBar::tweenValue(double to, float duration) {
    Ref<ProgressBar> self(this);
    tweenValue_(self, to, duration);
}

void ProgressBar::tweenValue_(Ref<ProgressBar> self, double to, float duration) {
    // ui:: is needed, since the member tweenValue hides the free function here.
    ui::tweenValue(self, static_cast<float>(self->value_), static_cast<float>(to), duration)
        ->onUpdate([self](glm::vec2 v) {
            if (self) self->setValue(v.x);
        });
}

void ProgressBar::update() {
    float r = static_cast<float>(ratio());
    if (auto bar = child("bar")) {
        auto image = refCast<Image>(bar);
        if (image && image->fillMethod() != Image::Fill::None)
            image->setFillAmount(r);
        else {
            bar->setVisible(r > 0);
            bar->setSize({barFullWidth_ * r, bar->height()});
        }
    }
    if (auto title = refCast<TextField>(child("title"))) {
        auto whole = [](double v) { return fmt::format("{}", static_cast<long long>(std::llround(v))); };
        switch (titleType_) {
            case TitleType::Percent:
                // Rounded down: 199 of 200 gives 99.5 and reads 99%.
                title->setText(fmt::format("{}%", static_cast<int>(std::floor(r * 100))));
                break;
            case TitleType::ValueAndMax:
                title->setText(whole(value_) + "/" + whole(max_));
                break;
            case TitleType::Value:
                title->setText(whole(value_));
                break;
            case TitleType::Max:
                title->setText(whole(max_));
                break;
        }
    }
}

}  // namespace platform::ui
