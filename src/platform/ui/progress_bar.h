#pragma once
// A bar from min to max: the child "bar" grows with the value (or fills, when it is a filled image), and
// the child "title" shows the value as the title type says.

#include "platform/ui/component.h"

namespace platform::ui {

class ProgressBar : public Component {
public:
    enum class TitleType { Percent, ValueAndMax, Value, Max };

    ProgressBar();
    const char* kind() const override { return "progress"; }

    double value() const { return value_; }
    void setValue(double v);
    double min() const { return min_; }
    double max() const { return max_; }
    void setRange(double min, double max);
    void setTitleType(TitleType t);
    /// Moves the value there over `duration` seconds.
    void tweenValue(double to, float duration);

    void onConstructed() override;

protected:
    virtual void update();
    static void tweenValue_(Ref<ProgressBar> self, double to, float duration);
    double ratio() const;
    float barFullWidth_ = 0;

private:
    double min_ = 0, max_ = 100, value_ = 50;
    TitleType titleType_ = TitleType::Percent;
};

}  // namespace platform::ui
