#pragma once
// Tools: the game's small helpers. Random choices (on the engine's one generator), the game clock (the
// local wall clock counted from 0001-01-01, not from 1970) and the run clock on the same scale, parsing of table and
// remote values that never fails and reads numbers the same in every locale, short texts for times and amounts, gzip
// and Base64, identifiers, field lookups by name, files, and a few vector operations.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/record.h"

namespace platform {
class GameObject;
}

class Tools {
public:
    // Random choices. Bounds are inclusive.
    /// 1..n; 1 for n = 0.
    static int random(int n);
    /// min..max.
    static int random(int min, int max);
    /// 0..1, both ends included.
    static float random();
    /// A percent chance: false at rate <= 0, always true from 100.
    static bool randomEnable(int rate);
    /// A fractional chance: false at rate <= 0 or NaN.
    static bool randomEnable(float rate);
    /// A uniformly chosen element; the element type's default for an empty list.
    template <class T>
    static T randomFromArr(const std::vector<T>& array) {
        if (array.empty()) return T{};
        return array[static_cast<std::size_t>(random(0, static_cast<int>(array.size()) - 1))];
    }
    /// The same, removing the element from the list when removeIt.
    template <class T>
    static T randomFromArr(std::vector<T>& list, bool removeIt) {
        if (list.empty()) return T{};
        auto i = static_cast<std::size_t>(random(0, static_cast<int>(list.size()) - 1));
        T out = list[i];
        if (removeIt) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return out;
    }
    /// Up to count elements from distinct positions, in draw order, appended to inRetList when given;
    /// nothing (not even inRetList) when count <= 0 or the list is empty. With bUpdateOriginArr the drawn
    /// elements leave the caller's list.
    template <class T>
    static std::optional<std::vector<T>> randomFromArrWithCount(
        std::vector<T>& list, int count, std::type_identity_t<std::optional<std::vector<T>>> inRetList = {},
        bool bUpdateOriginArr = false) {
        if (count <= 0 || list.empty()) return std::nullopt;
        std::vector<T> copy;
        std::vector<T>* source = &list;
        if (!bUpdateOriginArr) {
            copy = list;
            source = &copy;
        }
        std::vector<T> out = inRetList ? std::move(*inRetList) : std::vector<T>{};
        for (int drawn = 0; drawn < count && !source->empty(); ++drawn) out.push_back(randomFromArr(*source, true));
        return out;
    }
    template <class T>
    static std::optional<std::vector<T>> randomFromArrWithCount(
        const std::vector<T>& array, int count, std::type_identity_t<std::optional<std::vector<T>>> inRetList = {}) {
        std::vector<T> copy = array;
        return randomFromArrWithCount(copy, count, std::move(inRetList), true);
    }
    /// In place: for i from the end down to 1, swap with a position drawn from 0..i.
    template <class T>
    static void shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
            int j = random(0, i);
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    // Parsing. Never fails: the default value, 0 for a list element, or an empty list instead.
    static int32_t safeParseInt(std::string_view text, int32_t defaultValue = 0);
    static int64_t safeParseLong(std::string_view text, int64_t defaultValue = 0);
    /// Locale-free: "." is the decimal point and "," may group the digits of the whole part.
    static float safeParseFloat(std::string_view text, float defaultValue = 0);
    /// Split at every ";", empty pieces included; an empty list for an empty text.
    static std::vector<std::string> safeParseST(std::string_view text);
    static std::vector<int32_t> safeParseIT(std::string_view text);
    static std::vector<float> safeParseFT(std::string_view text);
    /// False for "", "0" and "false" in any case; true for everything else.
    static bool safeParseBool(std::string_view text);
    /// The JSON text read into a record; defaultValue when the text is empty or does not read cleanly.
    template <platform::RecordType T>
    static T safeParseJson(std::string_view json, T defaultValue = {}) {
        if (json.empty()) return defaultValue;
        T out{};
        platform::ReadContext ctx;
        ctx.where = T::recordName();
        if (!platform::record::fromText(out, json, ctx) || !ctx.ok()) return defaultValue;
        return out;
    }
    /// Whether a record type has a field of that name.
    template <platform::RecordType T>
    static bool containField(std::string_view fieldName) {
        return !fieldName.empty() && T::recordInfo().find(fieldName) != nullptr;
    }

    // The game clock: the device's local wall clock, counted from 0001-01-01 00:00 local time.
    static int64_t nowMillisecond();
    static int64_t nowSecond();
    /// The run clock on the same scale: for every time inside a run that is neither saved nor compared with a
    /// saved one (loops, gates, cool-downs, throttles). It starts at nowMillisecond() and only moves forward, so
    /// a wall clock set back or forward during a run freezes nothing and fires nothing early.
    static int64_t runMillisecond();
    static int64_t runSecond();
    /// Whether two counts of nowSecond fall on the same calendar date.
    static bool isOneDay(int64_t sec1, int64_t sec2);
    /// Whether today's local date is on or after the given one.
    static bool isArrivedDay(int year, int month, int day);
    /// Local now as "yyyy-MM-dd HH:mm:ss".
    static std::string formatFullTime();

    // Texts.
    /// "mm:ss", with "h:" in front from one hour on; "00:00" for 0 and below.
    static std::string formatTime(int64_t secTime);
    /// Amounts from 1000 on in "K" with at most one decimal, truncated ("123.4K"); plain below.
    static std::string formatNumber(double num);
    static std::string generateUUID();
    /// The 22-character form of a lower-case UUID.
    static std::string compressUuid(std::string_view uuid);

    // Compression.
    static std::vector<uint8_t> zipBytes(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> zipString(std::string_view text);
    static std::string zipBytesToBase64(const std::vector<uint8_t>& bytes);
    /// Throws std::runtime_error for a stream that is not gzip.
    static std::vector<uint8_t> unzipBytes(const std::vector<uint8_t>& bytes);
    static std::string unzipString(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> unzipBase64ToBytes(std::string_view text);
    static std::string toBase64(const std::vector<uint8_t>& bytes);
    /// Throws std::invalid_argument for a text that is not Base64.
    static std::vector<uint8_t> fromBase64(std::string_view text);

    // Files.
    static bool ExistsDirectory(const std::string& path);
    static void CreateDirectory(const std::string& path);
    static void DeleteDirectory(const std::string& path);
    static bool ExistsFile(const std::string& path);
    static void DeleteFile(const std::string& path);
    /// "" when the file does not exist.
    static std::string ReadAllText(const std::string& fileName);
    static void WriteAllText(const std::string& file, std::string_view text);

    // Vectors.
    static glm::vec3 vector3Rotate(glm::vec3 source, glm::vec3 axis, float angle);
    /// The rotation whose forward and up are the object's, turned by angle degrees about axis.
    static glm::quat gameObjectRotateRotation(platform::GameObject& source, glm::vec3 axis, float angle, bool apply);
    /// inDir flattened and normalised, turned about the vertical by rad radians (a whole number).
    static glm::vec3 rotateY(int rad, glm::vec3 inDir);
    static glm::vec2 getCircleBorderPosPoint(glm::vec2 centerPos, float radius, float rot);
    static std::vector<glm::vec2> getCircleBorderPosPointArr(glm::vec2 centerPos, float radius, float rotSpan);
    static float easeOutLogic(float val);
};
