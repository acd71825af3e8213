/*
 * Turns the config asset's text into the tables that db serves. init starts the load, loadFromJson
 * waits for the asset, and loadFromText parses, patches, decodes and completes the tables before
 * it hands them to db::install. Each way through init ends in complete, which records success,
 * sends the event and calls back. Nothing reaches db until the last step, so a failed load leaves
 * the earlier tables in place.
 */
#include "framework/data/cfg_loader.h"

#include <nlohmann/json.hpp>

#include "framework/core/base_msg.h"
#include "framework/core/event_dispatcher.h"
#include "framework/data/db.h"
#include "framework/data/db_d_codecs.h"
#include "framework/loading/loaded_asset.h"
#include "framework/loading/res_loader.h"
#include "platform/core/engine.h"
#include "platform/core/merge_patch.h"

namespace {

// Set by complete and not by loadFromText, so calling loadFromText directly fills db but leaves
// loaded() as it was.
struct LoaderState {
    bool loaded = false;
};
platform::RunLocal<LoaderState> state;

// Milliseconds to seconds as a double, so 1500 ms becomes 1.5 and the short spans logged below
// keep their fractions.
double nowSeconds() { return static_cast<double>(platform::Engine::current().clock().monotonicMs()) / 1000.0; }

// Copies each banner or interstitial row into adv_db field by field, by name; fields only adv_db has keep
// their defaults. A key both tables use is a content error: the ad points would be ambiguous.
bool processCfg(db_d::AllDbType& tables) {
    // The two field lists come from the RECORD_FIELDS lines in db_d.cpp, so a column is copied
    // only if both lines give it the same name.
    const auto& from = db_d::adv_banner_int_db::recordInfo();
    const auto& to = db_d::adv_db::recordInfo();
    for (auto& [key, source] : tables.adv_banner_int_db) {
        // Returning in the middle of the loop may leave some rows copied, but only in the caller's
        // own set, which is dropped when this returns false.
        if (tables.adv_db.contains(key)) {
            platform::logError("CfgLoader: adv_banner_int_db and adv_db both have the key \"{}\"", key);
            return false;
        }
        db_d::adv_db row;
        for (auto& field : to.fields) {
            // Skips columns that the source table lacks; with the present lists that is bGridAd
            // alone.
            if (!from.find(field.name)) continue;
            // The value passes through JSON, so the copy needs no code for each column and its
            // type.
            platform::Json value;
            platform::ReadContext ctx;
            platform::record::getField(from, &source, field.name, value);
            platform::record::setField(to, &row, field.name, value, ctx);
        }
        tables.adv_db.set(key, std::move(row));
    }
    return true;
}

}  // namespace

bool CfgLoader::loaded() { return state->loaded; }

bool CfgLoader::loadFromText(const std::string& text) {
    double start = nowSeconds();
    // With exceptions turned off, a syntax error gives a discarded value, which is_object()
    // rejects just like an array or a number at the top level.
    platform::Json asset = platform::Json::parse(text, nullptr, false);
    if (!asset.is_object()) {
        platform::logError("CfgLoader: {} is no JSON object", kAssetPath);
        return false;
    }
    // The host may lay other numbers over the shipped tables (the driver's --tables).
    if (platform::Engine::running()) {
        // The patch goes in before decoding, so patched numbers take the same path as shipped
        // ones. A patch that throws fails the whole load.
        try {
            platform::mergePatchText(asset, platform::Engine::current().host().tablesPatch, "the tables patch");
        } catch (const std::exception& e) {
            platform::logError("CfgLoader: {}", e.what());
            return false;
        }
    }
    auto tables = std::make_unique<db_d::AllDbType>();
    platform::ReadContext ctx;
    ctx.where = kAssetPath;
    platform::record::read(db_d::AllDbType::recordInfo(), tables.get(), asset, ctx);
    // The builder checks every cell, so a problem here means the program and its content disagree.
    for (auto& p : ctx.problems) platform::logError("CfgLoader: {}", p);
    platform::logInfo("decode cfg cost time:{}", nowSeconds() - start);
    // Restarts the timer so that the second log line covers processCfg alone.
    start = nowSeconds();
    if (!processCfg(*tables)) return false;
    platform::logInfo("init cfg cost time:{}", nowSeconds() - start);
    // Ownership moves to db here, after the ad rows have been merged, so readers don't meet adv_db
    // half filled.
    db::install(std::move(tables));
    return true;
}

void CfgLoader::complete(const SuccessCallback& callback, bool ok) {
    // The flag is set before the event and the callback, so code they run already sees loaded()
    // answer true. A failure leaves the flag alone, which lets the next init try again.
    if (ok) state->loaded = true;
    QZEventDispatcher::DispatchEventImm(BASE_MSG::CFG_LOAD_FINISH);
    if (callback) callback(ok);
}

void CfgLoader::init(SuccessCallback callback) {
    // A repeated call still sends the event and calls back, but before init returns and without
    // reading the asset again.
    if (state->loaded) {
        complete(callback, true);
        return;
    }
    loadFromJson(std::move(callback));
}

void CfgLoader::loadFromJson(SuccessCallback callback) {
    // The lambda holds its own copy of the callback, because the asset may arrive after this
    // function has returned.
    ResLoader::loadRes<TextAsset>(kAssetPath, [callback](std::shared_ptr<TextAsset> asset) {
        if (!asset) {
            platform::logError("CfgLoader: the config asset {} is missing", kAssetPath);
            complete(callback, false);
            return;
        }
        complete(callback, loadFromText(asset->text));
    });
}
