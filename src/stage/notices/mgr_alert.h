#pragma once
// mgrAlert: the game's one way to tell the player something on screen without a feature screen of its
// own: toasts, an icon with an amount, a yes/no question, the item pop-up, full-screen flashes, an effect
// in the interface, icons that fly to a counter, a punching caption, an item pop and a score number.
// Toasts are drawn by the toast holders on the top layer; this class only raises their messages.

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/callbacks.h"
#include "platform/ui/node.h"
#include "stage/items/item_info.h"

class IconAnim;
class Timer;

class mgrAlert {
public:
    /// A short floating text (the text toast shows it).
    static void alertText(const std::string& text);
    /// The text with "{0}", "{1}"... replaced by the arguments.
    static void alertFmtText(const std::string& format, const std::vector<std::string>& args);
    /// An icon with a text; every call is a new message, so two equal calls show two toasts.
    static void alertIconAmount(const std::string& iconUrl, const std::string& text, const std::string& toPosX,
                                const std::string& toPosY);
    /// The generic yes/no dialog with that text; a missing action only closes it.
    static void alertDialog(const std::string& text, EmptyCallback onYes, EmptyCallback onNo);
    /// The item-received pop-up for an item and a count.
    static void alertGotItem(const std::string& itemId, int count);
    /// "<name>不足!" for an item; nothing for an id the item table lacks.
    static void alertNoEnough(const std::string& itemId);
    /// The item's name with its "{0}" filled by the count; ids the item table lacks are skipped.
    static void alertItemByText(const ItemInfo& info);
    static void alertItemsByText(const std::vector<ItemInfo>* infos);

    /// Black in 0.3 s, the callback, a hold, out in 0.3 s.
    static void playBlackFlash(float time, EmptyCallback startDelayCallback);
    /// A white flash, as of a photo.
    static void playPhotoFlash();
    /// A particle effect at a point of the interface's upper layer, for one second.
    static void alertUiEffect(const std::string& url, glm::vec3 pos);
    static void alertUiEffect(const std::string& url, glm::vec2 pos) { alertUiEffect(url, glm::vec3(pos, 0)); }
    /// A pooled icon that bursts out and flies to `to`; the callback runs once it is back in the pool.
    static void burstOutAndJumpTo(const std::string& url, float time, glm::vec2 from, glm::vec2 to, float scale,
                                  EmptyCallback callback);
    /// A pooled icon that flies along an arc.
    static void bezierTo(const std::string& url, float time, glm::vec3 from, glm::vec3 to, float scale,
                         EmptyCallback callback);
    /// count coin icons flying to currencyWorldPos.
    static void alertCoinToCurrency(float time, glm::vec2 from, int count);
    static void alertCoinToCurrency(float time, const platform::Ref<platform::ui::Node>& from, int count);
    /// The caption picture "ui://main/mark_0<n>", punched, gone 1.3 s after the last call.
    static void alertDownText(int textIdx);
    /// The item's icon with "+n" or "-n"; at (0, 0) the screen's centre.
    static void alertItemTipIcon(const std::string& itemId, int amount, glm::vec2 gPos);
    /// A floating "+" score number at a point of the top layer.
    static void alertNumber(glm::vec3 screenPos);

    static glm::vec2& currencyWorldPos();

    static constexpr float kFlashFade = 0.3f;
    static constexpr float kPhotoIn = 0.08f, kPhotoOut = 0.5f;
    static constexpr float kUiEffectLife = 1;
    static constexpr int kUiEffectOrder = 3000;
    static constexpr float kCoinScale = 0.5f;
    static constexpr float kCaptionRise = -200;
    static constexpr float kCaptionSeconds = 1.3f;
};
