/*
 * Stores one int or bool and then flushes the settings store, in that order, so the flush includes
 * the new value.
 */
#include "common/SaveKeys.h"

#include "engine/Engine.h"

void writeFlushed(const std::string& key, int value) {
    engine::settings().setInt(key, value);
    engine::settings().flush();
}

void writeFlushed(const std::string& key, bool value) {
    engine::settings().setBool(key, value);
    engine::settings().flush();
}
