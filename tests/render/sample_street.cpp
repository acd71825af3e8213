/*
 * Builds a small street and the UI that lies over it, so that a whole frame can be drawn from data
 * held in the code. The models are JSON text and the pictures SVG text; buildStreet hands both to
 * the renderer and then places objects that refer to them by name. sampleUi returns a fresh list
 * of draw commands using the same pictures. Both load the pictures first, and the loading is done
 * once per engine, so either may be called before the other. The UI is laid out in fixed
 * coordinates for the 576 x 1024 screen that sampleHost sets.
 */
#include "render/sample_street.h"

#include <nlohmann/json.hpp>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_library.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/scene.h"

using namespace platform;
using namespace platform::render;

namespace sample {
namespace {

// The names that "color" may use in kModels. The ground and the lantern wire spell out their hex
// values instead, so a colour changed here does not change there.
const Palette kPalette = {
    {"pavement", "#E9D8B8"}, {"road", "#5B6274"},  {"grass", "#8CC152"}, {"wood", "#B9783F"},  {"awning", "#E4572E"},
    {"lantern", "#FFC53D"},  {"steel", "#9FB0BF"}, {"cream", "#FFF4DE"}, {"ink", "#4A2C17"},   {"green", "#52B83C"},
    {"blue", "#2E9BE6"},     {"skin", "#F6C9A0"},  {"coal", "#3A2A24"},  {"ember", "#FF7A2F"}, {"meat", "#A8452A"},
    {"white", "#FFFFFF"},    {"leaf", "#5FA83A"},  {"brick", "#C8734F"}, {"denim", "#3F6FB5"}, {"kerb", "#C9BBA0"},
};

// Each key is the name that place() takes. Most models stand on y = 0, but the crate and the
// lantern are centred on their origin and have to be lifted when placed. Heights are worked out so
// that parts meet: the grill's embers end at 1.31 + 0.04 = 1.35, just where the skewers, 0.14 high
// and centred at 1.42, begin.
const char* kModels = R"({
  "table": {"parts": [
    {"shape": "roundedBox", "size": [2.2, 0.18, 1.4], "radius": 0.08, "color": "wood", "position": [0, 0.9, 0]},
    {"shape": "cylinder", "radius": 0.08, "height": 0.9, "color": "ink", "position": [-0.9, 0.45, -0.5]},
    {"shape": "cylinder", "radius": 0.08, "height": 0.9, "color": "ink", "position": [0.9, 0.45, -0.5]},
    {"shape": "cylinder", "radius": 0.08, "height": 0.9, "color": "ink", "position": [-0.9, 0.45, 0.5]},
    {"shape": "cylinder", "radius": 0.08, "height": 0.9, "color": "ink", "position": [0.9, 0.45, 0.5]},
    {"name": "carryArea", "position": [0, 1.0, 0]}
  ]},
  "stool": {"parts": [
    {"shape": "cylinder", "radius": 0.32, "height": 0.12, "color": "awning", "position": [0, 0.55, 0], "segments": 14},
    {"shape": "cylinder", "radiusBottom": 0.26, "radiusTop": 0.14, "height": 0.5, "color": "awning", "position": [0, 0.25, 0], "segments": 10}
  ]},
  "grill": {"parts": [
    {"shape": "roundedBox", "size": [2.6, 0.7, 1.0], "radius": 0.06, "color": "steel", "position": [0, 0.95, 0]},
    {"shape": "box", "size": [2.4, 0.08, 0.8], "color": "ember", "glow": 0.9, "position": [0, 1.31, 0]},
    {"shape": "box", "size": [0.1, 0.9, 0.1], "color": "ink", "position": [-1.2, 0.45, -0.4]},
    {"shape": "box", "size": [0.1, 0.9, 0.1], "color": "ink", "position": [1.2, 0.45, -0.4]},
    {"shape": "box", "size": [0.1, 0.9, 0.1], "color": "ink", "position": [-1.2, 0.45, 0.4]},
    {"shape": "box", "size": [0.1, 0.9, 0.1], "color": "ink", "position": [1.2, 0.45, 0.4]},
    {"name": "skewers", "position": [0, 1.42, 0], "children": [
      {"shape": "box", "size": [0.16, 0.14, 0.5], "color": "meat", "position": [-0.8, 0, 0]},
      {"shape": "box", "size": [0.16, 0.14, 0.5], "color": "meat", "position": [-0.4, 0, 0]},
      {"shape": "box", "size": [0.16, 0.14, 0.5], "color": "meat", "position": [0.0, 0, 0]},
      {"shape": "box", "size": [0.16, 0.14, 0.5], "color": "meat", "position": [0.4, 0, 0]},
      {"shape": "box", "size": [0.16, 0.14, 0.5], "color": "meat", "position": [0.8, 0, 0]}
    ]},
    {"name": "carryArea", "position": [0, 1.5, -0.8]}
  ]},
  "chef": {"parts": [
    {"shape": "roundedBox", "size": [0.8, 0.9, 0.55], "radius": 0.2, "color": "white", "position": [0, 1.05, 0]},
    {"shape": "roundedBox", "size": [0.32, 0.6, 0.34], "radius": 0.1, "color": "denim", "position": [-0.2, 0.32, 0]},
    {"shape": "roundedBox", "size": [0.32, 0.6, 0.34], "radius": 0.1, "color": "denim", "position": [0.2, 0.32, 0]},
    {"name": "head", "position": [0, 1.85, 0], "children": [
      {"shape": "sphere", "radius": 0.5, "color": "skin", "segments": 18},
      {"shape": "cylinder", "radius": 0.36, "height": 0.45, "color": "white", "position": [0, 0.55, 0]},
      {"shape": "sphere", "radius": 0.42, "color": "white", "position": [0, 0.82, 0], "scale": [1, 0.55, 1]},
      {"shape": "sphere", "radius": 0.07, "color": "ink", "position": [-0.18, 0.05, 0.44]},
      {"shape": "sphere", "radius": 0.07, "color": "ink", "position": [0.18, 0.05, 0.44]}
    ]},
    {"name": "armL", "position": [-0.5, 1.4, 0], "rotation": [0, 0, -12], "children": [
      {"shape": "roundedBox", "size": [0.22, 0.7, 0.22], "radius": 0.1, "color": "white", "position": [0, -0.3, 0]}]},
    {"name": "armR", "position": [0.5, 1.4, 0], "rotation": [-40, 0, 12], "children": [
      {"shape": "roundedBox", "size": [0.22, 0.7, 0.22], "radius": 0.1, "color": "white", "position": [0, -0.3, 0]}]}
  ]},
  "crate": {"parts": [
    {"shape": "roundedBox", "size": [1, 0.8, 1], "radius": 0.05, "color": "wood"},
    {"shape": "box", "size": [1.04, 0.12, 1.04], "color": "ink", "position": [0, 0.2, 0]}
  ]},
  "tree": {"parts": [
    {"shape": "cylinder", "radiusBottom": 0.25, "radiusTop": 0.18, "height": 1.6, "color": "wood", "position": [0, 0.8, 0], "segments": 8},
    {"shape": "sphere", "radius": 1.2, "color": "leaf", "position": [0, 2.4, 0], "segments": 10},
    {"shape": "sphere", "radius": 0.8, "color": "grass", "position": [0.6, 3.1, 0.2], "segments": 10}
  ]},
  "lantern": {"parts": [
    {"shape": "lathe", "points": [[0.05, -0.35], [0.3, -0.2], [0.34, 0], [0.3, 0.2], [0.05, 0.35]], "color": "awning", "glow": 0.7, "segments": 12},
    {"shape": "cylinder", "radius": 0.14, "height": 0.08, "color": "coal", "position": [0, 0.37, 0]},
    {"shape": "cylinder", "radius": 0.14, "height": 0.08, "color": "coal", "position": [0, -0.37, 0]},
    {"shape": "cylinder", "radius": 0.015, "height": 0.1, "color": "coal", "position": [0, 0.45, 0]}
  ]},
  "shop": {"parts": [
    {"shape": "box", "size": [7, 4, 3], "color": "brick", "position": [0, 2, 0]},
    {"shape": "box", "size": [2.2, 2.4, 0.1], "color": "coal", "position": [-1.5, 1.2, -1.51]},
    {"shape": "box", "size": [1.8, 1.2, 0.1], "color": "lantern", "glow": 0.5, "position": [1.6, 1.8, -1.51]},
    {"shape": "box", "size": [7.4, 0.12, 1.8], "color": "awning", "position": [0, 3.2, -2.2], "rotation": [-18, 0, 0]},
    {"shape": "box", "size": [7.4, 0.5, 0.12], "color": "cream", "position": [0, 2.85, -3.05]}
  ]},
  "cone": {"parts": [
    {"shape": "cone", "radius": 0.3, "height": 0.8, "color": "awning", "position": [0, 0.4, 0], "segments": 12},
    {"shape": "box", "size": [0.7, 0.06, 0.7], "color": "ink", "position": [0, 0.03, 0]}
  ]}
})";

// The darker plate reaches y = 62 and the lighter one over it ends at 54, which leaves a lip of 8
// along the bottom that gives the button its depth.
const char* kButtonSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">
  <rect x="2" y="8" width="92" height="54" rx="18" fill="#2F7D22"/>
  <rect x="2" y="2" width="92" height="52" rx="18" fill="#52B83C"/>
  <rect x="10" y="7" width="76" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.28"/>
</svg>)";

// The same outline as the button in other colours, so that one set of nine-slice margins fits
// both.
const char* kVideoSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="64" viewBox="0 0 96 64">
  <rect x="2" y="8" width="92" height="54" rx="18" fill="#1C6FAD"/>
  <rect x="2" y="2" width="92" height="52" rx="18" fill="#2E9BE6"/>
  <rect x="10" y="7" width="76" height="14" rx="7" fill="#FFFFFF" fill-opacity="0.28"/>
</svg>)";

// The margins of 30 used in sampleUi come from this drawing. The lower corners of the two upper
// plates start to curve at y = 66, and 96 - 66 = 30; the other corners need only 24. A larger
// corner radius here needs larger margins there, or the curves are stretched.
const char* kPanelSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">
  <rect x="2" y="6" width="92" height="88" rx="22" fill="#B9783F"/>
  <rect x="2" y="2" width="92" height="86" rx="22" fill="#4A2C17"/>
  <rect x="7" y="7" width="82" height="76" rx="17" fill="#FFF4DE"/>
</svg>)";

const char* kCoinSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
  <circle cx="24" cy="26" r="21" fill="#C98A12"/>
  <circle cx="24" cy="23" r="21" fill="#FFC53D"/>
  <circle cx="24" cy="23" r="14" fill="none" stroke="#E9A920" stroke-width="4"/>
  <rect x="20" y="14" width="8" height="18" rx="3" fill="#FFF4DE"/>
</svg>)";

// Puts a model at the top of the scene, with yaw in degrees about the vertical axis. The object
// takes the model's name, so names repeat: there are two shops and several stools, and a search by
// name can't tell them apart.
Ref<GameObject> place(Scene& scene, const std::string& model, glm::vec3 at, float yaw = 0, float scale = 1) {
    auto o = scene.create(model);
    o->setPosition(at);
    o->setEulerAngles({0, yaw, 0});
    o->setLocalScale(glm::vec3(scale));
    o->addComponent<MeshRenderer>()->setModel(model);
    return o;
}

// One mesh in world coordinates. The layers overlap, so each has its top at a height of its own:
// pavement 0, road 0.02, grass 0.12, kerb 0.15. Two tops at the same height would flicker through
// each other. The kerb spans z = -7.55 to -7.05 and so covers the road's edge at -7.5.
std::shared_ptr<MeshData> ground() {
    auto mesh = std::make_shared<MeshData>();
    glm::vec4 pavement, road, kerb, grass;
    parseHexColor("#E9D8B8", pavement);
    parseHexColor("#5B6274", road);
    parseHexColor("#C9BBA0", kerb);
    parseHexColor("#8CC152", grass);
    mesh->append(shapes::box({80, 0.2f, 80}, pavement), glm::translate(glm::mat4(1), glm::vec3(0, -0.1f, 0)));
    mesh->append(shapes::box({80, 0.2f, 9}, road), glm::translate(glm::mat4(1), glm::vec3(0, -0.08f, -12)));
    mesh->append(shapes::box({80, 0.3f, 0.5f}, kerb), glm::translate(glm::mat4(1), glm::vec3(0, 0, -7.3f)));
    mesh->append(shapes::box({6, 0.2f, 3}, grass), glm::translate(glm::mat4(1), glm::vec3(-10, 0.02f, 2)));
    // Paint on the road.
    glm::vec4 paint(1, 1, 1, 1);
    // Thirteen dashes, 2 long and 5 apart, from x = -30 to 30. Their tops are at 0.055, just above
    // the road's 0.02.
    for (int k = -6; k <= 6; ++k)
        mesh->append(shapes::box({2, 0.05f, 0.25f}, paint),
                     glm::translate(glm::mat4(1), glm::vec3(k * 5.0f, 0.03f, -12)));
    return mesh;
}

}  // namespace

void loadPictures(Engine& engine) {
    auto& pictures = engine.system<Renderer>().pictures();
    // The button is loaded first and stands for all four pictures. Without this check every call
    // of sampleUi would render the SVGs again.
    if (pictures.has("sample/button")) return;
    pictures.loadSvgData("sample/button", kButtonSvg, 2);
    pictures.loadSvgData("sample/panel", kPanelSvg, 2);
    pictures.loadSvgData("sample/video", kVideoSvg, 2);
    pictures.loadSvgData("sample/coin", kCoinSvg, 2);
}

// The clock starts at a set time instead of the machine's, so that nothing in the frame depends on
// when it is drawn.
HostServices sampleHost() {
    HostServices s;
    s.clock = std::make_shared<VirtualClock>(VirtualClock::parseLocal("2026-01-05T19:00:00"));
    s.screen = {576, 1024};
    return s;
}

// Meant for one call per engine, since a second would put another copy of every object into the
// scene. Palette and models go in before anything is placed, so that the names given to place()
// and the colours in the descriptions can be resolved.
void buildStreet(Engine& engine) {
    auto& renderer = engine.system<Renderer>();
    loadPictures(engine);
    renderer.models().setPalette(kPalette);
    auto models = Json::parse(kModels);
    // The parsed JSON is kept in a variable because items() only refers to it; looping over a
    // temporary would leave that reference dangling.
    for (auto& [name, description] : models.items()) renderer.models().add(name, description);

    Scene& scene = engine.scene();
    // Stays at the origin, as the ground's boxes already carry their world positions.
    auto floor = scene.create("floor");
    floor->addComponent<MeshRenderer>()->setMesh(ground());

    place(scene, "shop", {-3, 0, 9});
    place(scene, "shop", {6, 0, 9}, 0, 1);
    place(scene, "grill", {-2.5f, 0, 4});
    // The chef's eyes are on the +z side of the head, so the half turn makes him face the grill in
    // front of him at z = 4.
    auto chef = place(scene, "chef", {-2.5f, 0, 5.4f}, 180);
    place(scene, "table", {-3, 0, -1.5f});
    // The quarter turn lays the table's long side along z, which is why its two stools stand at
    // its ends in z, 1.8 from the middle.
    place(scene, "table", {3.5f, 0, -1.5f}, 90);
    for (glm::vec3 p : {glm::vec3(-4.5f, 0, -1.5f), glm::vec3(-1.5f, 0, -1.5f), glm::vec3(-3, 0, -3),
                        glm::vec3(3.5f, 0, 0.3f), glm::vec3(3.5f, 0, -3.3f)})
        place(scene, "stool", p);
    // A crate is 0.8 high about its centre, so 0.4 sets it on the ground. The third, at 0.8 + 0.4
    // = 1.2, rests on the other two.
    place(scene, "crate", {2, 0.4f, 5});
    place(scene, "crate", {3.1f, 0.4f, 5.2f}, 20);
    place(scene, "crate", {2.5f, 1.2f, 5.1f}, 40);
    place(scene, "tree", {-10, 0, 2});
    place(scene, "tree", {10, 0, 1}, 0, 1.2f);
    place(scene, "cone", {7, 0, -6.5f});
    place(scene, "cone", {5.5f, 0, -6.5f});
    // A string of lanterns along the shop fronts.
    auto wire = std::make_shared<MeshData>();
    glm::vec4 ink;
    parseHexColor("#4A2C17", ink);
    // The wire runs from x = -8.5 to 7.5, half a unit past the first and last lantern. A lantern's
    // hook ends 0.5 above its centre, at 4.1 + 0.5 = 4.6, and so passes through the wire at 4.55.
    // Move one and the other has to follow.
    wire->append(shapes::box({16, 0.04f, 0.04f}, ink), glm::translate(glm::mat4(1), glm::vec3(-0.5f, 4.55f, 6.8f)));
    auto string = scene.create("lanternString");
    auto wireRenderer = string->addComponent<MeshRenderer>();
    wireRenderer->setMesh(wire);
    wireRenderer->castShadows = false;
    for (int k = 0; k < 7; ++k) place(scene, "lantern", {-8.0f + k * 2.5f, 4.1f, 6.8f});
    // A stall not yet bought, shown as a ghost.
    auto ghost = place(scene, "grill", {6, 0, 4});
    // Goes through the children as well, so that no part of the grill keeps its solid look. Each
    // renderer gets a material of its own, and the other grill is left as it was.
    for (auto& r : ghost->getComponentsInChildren<MeshRenderer>(true)) {
        auto m = std::make_shared<Material>("Ghost/Transparent");
        m->setColor("_Color", {0.35f, 0.75f, 1.0f, 0.45f});
        r->swapMaterial(m);
    }
    // A price over the ghost and a floor marking by the grill.
    auto price = scene.create("price");
    price->setPosition({6, 2.6f, 4});
    auto label = price->addComponent<TextMesh>();
    label->text = "💰 120";
    label->height = 0.8f;
    auto marking = scene.create("marking");
    // Raised 0.03 above the pavement, whose top is at 0, so that the two surfaces don't fight. The
    // pitch of 90 degrees lays the upright sprite flat.
    marking->setPosition({-2.5f, 0.03f, 2.4f});
    marking->setEulerAngles({90, 0, 0});
    auto sprite = marking->addComponent<SpriteRenderer>();
    sprite->picture = "sample/coin";
    sprite->width = 1.2f;
    (void)chef;

    // The rig: a long lens from far away, pitched 50 degrees, turned 30 degrees like the game's.
    auto rig = scene.create("MainCamera");
    // The rig stands at the point the camera looks at. The turn is on the pivot and the pitch on
    // the camera, so either can be changed without disturbing the other.
    rig->setPosition({-0.5f, 0, -0.5f});
    auto pivot = scene.create("pivot", rig);
    pivot->setLocalEulerAngles({0, 30, 0});
    auto cam = scene.create("camera", pivot);
    cam->setLocalEulerAngles({50, 0, 0});
    // Backs the camera 58 units along its own line of sight, which keeps the rig in the middle of
    // the view at any pitch. At 50 degrees forward is about (0, -0.77, 0.64), which puts the
    // camera near (0, 44.4, -37.3) under the pivot. The rotation is read back here, so it has to
    // be set first.
    cam->setLocalPosition(-(cam->localRotation() * glm::vec3(0, 0, 1)) * 58.0f);
    cam->addComponent<Camera>();
}

// The order of the list is the order of stacking: each backing is added before the picture or text
// that lies on it.
DrawList sampleUi(Engine& engine) {
    loadPictures(engine);
    DrawList list;
    auto rect = [&](glm::vec2 o, glm::vec2 s, glm::vec4 c, float radius) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Rect;
        d.origin = o;
        d.size = s;
        d.color = c;
        d.cornerRadius = radius;
        list.push_back(d);
    };
    // Returns the command in the list so that a caller can set the rarer fields. Use the reference
    // before anything else is appended, as growing the list may move its commands.
    auto image = [&](const char* name, glm::vec2 o, glm::vec2 s, glm::vec4 nine = glm::vec4(0)) -> DrawCommand& {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Image;
        d.image.name = name;
        d.origin = o;
        d.size = s;
        d.nineSlice = nine;
        list.push_back(d);
        return list.back();
    };
    // Bold face and brown outline colour are the same for all text here; an outline width of 0 is
    // how a caller asks for none.
    auto text = [&](const std::string& t, glm::vec2 o, glm::vec2 s, float size, glm::vec4 color, float outline,
                    TextStyle::Align align = TextStyle::Align::Center) {
        DrawCommand d;
        d.kind = DrawCommand::Kind::Text;
        d.text = t;
        d.origin = o;
        d.size = s;
        d.textStyle.size = size;
        d.textStyle.color = color;
        d.textStyle.outline = outline;
        d.textStyle.outlineColor = {0.29f, 0.17f, 0.09f, 1};
        d.textStyle.bold = true;
        d.textStyle.align = align;
        list.push_back(d);
    };
    const glm::vec4 cream(1, 0.957f, 0.871f, 1), ink(0.29f, 0.17f, 0.09f, 1), white(1);

    // Top bar: coins and reputation in rounded pills.
    rect({16, 18}, {200, 52}, {0.29f, 0.17f, 0.09f, 0.55f}, 26);
    // Larger than its pill on purpose: the coin covers y = 12 to 76 and the pill 18 to 70. The
    // amount starts at x = 76, where the coin ends.
    image("sample/coin", {12, 12}, {64, 64});
    text("12,580", {76, 24}, {130, 40}, 28, white, 3);
    // A corner radius of 26, half the height of 52, makes the ends full half circles.
    rect({236, 18}, {180, 52}, {0.29f, 0.17f, 0.09f, 0.55f}, 26);
    text("⭐", {238, 20}, {56, 48}, 34, white, 0);
    text("声望 8", {290, 24}, {120, 40}, 26, white, 3, TextStyle::Align::Left);

    // A panel with its title ribbon.
    image("sample/panel", {48, 680}, {480, 210}, {30, 30, 30, 30});
    // Straddles the panel's top edge at y = 680, and shares its middle: 148 + 140 = 48 + 240 =
    // 288, half the screen's width.
    rect({148, 656}, {280, 56}, {0.894f, 0.341f, 0.18f, 1}, 16);
    text("老街烧烤 🔥", {148, 662}, {280, 44}, 32, white, 3);
    text("烤羊肉串 x4  🍖 马上出炉", {72, 726}, {432, 40}, 26, ink, 0);

    // Buttons: a nine-sliced picture with depth, and one waiting on a radial cooldown.
    image("sample/button", {84, 780}, {220, 84}, {24, 24, 24, 28});
    text("升级 ⬆", {84, 796}, {220, 44}, 30, white, 3);
    image("sample/video", {330, 780}, {170, 84}, {24, 24, 24, 28});
    text("🎬 免费", {330, 796}, {170, 44}, 28, white, 3);

    // A cooldown over an icon, the radial fill three-quarters round.
    rect({476, 916}, {88, 88}, {1, 0.957f, 0.871f, 1}, 44);
    image("sample/coin", {484, 924}, {72, 72});
    // The coin a second time, at the same place and tinted dark, so that the shade has the coin's
    // outline instead of a square one.
    auto& cool = image("sample/coin", {484, 924}, {72, 72});
    cool.color = {0.12f, 0.1f, 0.14f, 0.78f};
    cool.fill = DrawCommand::Fill::Radial360;
    cool.fillAmount = 0.7f;
    cool.fillOriginDegrees = -90;
    // A progress bar filling left to right.
    rect({24, 946}, {430, 30}, {0.29f, 0.17f, 0.09f, 0.7f}, 15);
    // Written out because rect() has no fill settings. The bar sits 4 inside its track on every
    // side: 430 - 8 = 422 wide and 30 - 8 = 22 high, with a radius of half that height.
    DrawCommand bar;
    bar.kind = DrawCommand::Kind::Rect;
    bar.origin = {28, 950};
    bar.size = {422, 22};
    bar.color = {1, 0.77f, 0.24f, 1};
    bar.cornerRadius = 11;
    bar.fill = DrawCommand::Fill::Horizontal;
    // The share of the full width that is drawn, about 262 of 422. The label below is plain text
    // and has to be changed along with it.
    bar.fillAmount = 0.62f;
    list.push_back(bar);
    // Added last to lie over the bar, and centred on the whole track, not on the filled part.
    text("62%", {24, 944}, {430, 34}, 24, white, 2);
    (void)cream;
    return list;
}

}  // namespace sample
