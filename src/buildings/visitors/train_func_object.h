#pragma once
// TrainFuncObjectScript: the tour-group show, played when the player wins the extra-customers reward. The
// camera swings to the station, the train rolls in, ten passengers step off and walk towards the
// restaurant, and once the train has gone a batch of VIPs joins the VIP line and is seated wherever tables
// are free. The stage loads the train content on the first reward and keeps it for the later ones.

#include <functional>
#include <vector>

#include "platform/scene/prefab.h"

class TrainFuncObjectScript : public platform::Component {
public:
    COMPONENT(TrainFuncObjectScript)

    static constexpr int kPassengers = 10;
    static constexpr float kTrainOutX = 20;
    static constexpr float kRollSeconds = 3.5f;
    static constexpr float kStopSeconds = 3.5f;
    static constexpr int kWalkSecondsMin = 5, kWalkSecondsMax = 12;
    static constexpr int kMostVips = 8;
    static constexpr float kCameraMoveParam = 4;
    static constexpr int kNoticeIndex = 4;
    static constexpr const char* kArriveSound = "10052";
    static constexpr const char* kStopSound = "10053";

    /// The whole show: the camera, the notice, the train, then the VIPs.
    void advGenEatCustomer();
    /// The train and its passengers; the callback runs when the train has gone.
    void trainCome(std::function<void()> callback);

    // Set by the content.
    platform::Ref<platform::GameObject> trainObject;
    platform::Ref<platform::GameObject> customerTrainDownRoleHolders;
    platform::Ref<platform::GameObject> customerTrainStandbyHolders;
    platform::Ref<platform::GameObject> tempalteTrainCustomerHolder;

private:
    void onTrainStopped(std::function<void()> callback);
    void sendOffPassengers(std::function<void()> callback);
    platform::Ref<platform::GameObject> takePassenger(int index);
    static void seatVips();
    static void showArrivalNotice();

    std::vector<platform::Ref<platform::GameObject>> passengers;
};
