#include "settings/Configuration.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace {

using nlohmann::json;

constexpr const char* kFileName = "config.json";

constexpr std::pair<std::string_view, std::string Configuration::*> kTexts[] = {
    {"competitionServer", &Configuration::competitionServer},
    {"uploadServer", &Configuration::uploadServer},
    {"uploadUser", &Configuration::uploadUser},
    {"uploadPassword", &Configuration::uploadPassword},
    {"webSite", &Configuration::webSite},
    {"downloadLink", &Configuration::downloadLink},
    {"facebookPage", &Configuration::facebookPage},
    {"twitterPage", &Configuration::twitterPage},
    {"instagramPage", &Configuration::instagramPage},
};

Kiln::Static<std::optional<Configuration>> s_Current;

Kiln::Result<json> ReadObject(const std::filesystem::path& file) {
    const Kiln::Result<std::string> text = Kiln::Files::ReadText(file);
    if (!text) return Kiln::Status::Failure(text.Reason());
    try {
        json document = json::parse(*text);
        if (document.is_object()) return {std::move(document)};
        return Kiln::Status::Failure("it must hold one JSON object");
    } catch (const json::parse_error& error) {
        // The parser's own message quotes the text, which could be a secret.
        return Kiln::Status::Failure(fmt::format("it is not valid JSON at byte {}", error.byte));
    } catch (const json::out_of_range&) {
        return Kiln::Status::Failure("it holds a number that is out of range");
    }
}

Kiln::Result<Configuration> Overridden(Configuration values, const std::filesystem::path& file) {
    const Kiln::Result<json> document = ReadObject(file);
    if (!document) return Kiln::Status::Failure(document.Reason());

    for (const auto& [key, member] : kTexts) {
        const auto value = document->find(key);
        if (value == document->end()) continue;
        if (!value->is_string()) return Kiln::Status::Failure(fmt::format("\"{}\" must be a text", key));
        values.*member = *value;
    }
    if (const auto salts = document->find("submissionSalts"); salts != document->end()) {
        if (!salts->is_array() || salts->size() != 2 || !std::ranges::all_of(*salts, &json::is_string)) {
            return Kiln::Status::Failure("\"submissionSalts\" must be a list of two texts");
        }
        salts->get_to(values.submissionSalts);
    }
    return values;
}

void Apply(const std::filesystem::path& file, Configuration& values) {
    Kiln::Result<Configuration> overridden = Overridden(values, file);
    if (!overridden) return Kiln::Log::Error("Configuration: Ignoring {}: {}", file.string(), overridden.Reason());
    values = *std::move(overridden);
}

Configuration Load() {
    Configuration values;
    Apply(Kiln::Paths::Asset(kFileName), values);
    if (const auto file = Kiln::Paths::PersistentData() / kFileName; Kiln::Files::IsFile(file)) Apply(file, values);
    for (std::string* address : {&values.competitionServer, &values.uploadServer, &values.webSite}) {
        while (address->ends_with('/')) address->pop_back();
    }
    return values;
}

}  // namespace

const Configuration& Configuration::Current() {
    if (!*s_Current) *s_Current = Load();
    return **s_Current;
}

std::string Configuration::UploadAddress(std::string_view setting) const {
    if (!setting.starts_with('/')) return std::string{setting};
    return uploadServer.empty() ? std::string{} : uploadServer + std::string{setting};
}
