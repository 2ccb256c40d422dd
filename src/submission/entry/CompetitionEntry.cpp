/*
 * Signs one entry and lays it out as the parts of an upload form. Sign has to run before AddTo,
 * because AddTo copies the identifier and the hash as they stand. The address must be final before
 * Sign, since both values are derived from it.
 */
#include "submission/entry/CompetitionEntry.h"

#include "foundation/bytes/ImageFileFormat.h"
#include "settings/CustomSettings.h"
#include "submission/competition/CompetitionInfo.h"
#include "submission/network/CompetitionServer.h"
#include "submission/network/WWWClient.h"

namespace Tarvanic::Orivale::Network {
namespace {

namespace Core = TarvanicStudios::Core;
using TarvanicStudios::Features::Networking::WWWClient;

void AddJpeg(WWWClient& client, const std::string& field, const std::string& stem, std::span<const std::uint8_t> file) {
    // With no bytes the field is missing from the form altogether, instead of arriving as an empty
    // file.
    if (file.empty()) return;
    std::string mimeType, extension;
    Core::ImageFileFormatHelpers::GetFileFormatDefinitions(Core::ImageFileFormat::JPG, mimeType, extension);
    client.AddBinaryData(field, file, stem + "." + extension, mimeType);
}

}  // namespace

void CompetitionEntry::Sign() {
    id = CompetitionServer::NewEntryId(email);
    // The hash covers the identifier, so the new one must be in place first; the other way round,
    // it would vouch for the previous identifier.
    hash = CompetitionServer::CheckHash(id, email);
}

void CompetitionEntry::AddTo(WWWClient& client) const {
    const auto& settings = TarvanicStudios::Features::ApplicationSettings::CustomSettings::Settings();
    const CompetitionInfo* competition = CompetitionInfo::Instance();
    client.AddField("email", email);
    client.AddField("firstName", firstName);
    client.AddField("ageGroup", "14-24");
    // A check that is still running, or one that failed, has reset the status; the year is that of the last opening.
    client.AddField("entryYear", competition ? competition->OpenEntryYear() : CompetitionStatus{}.m_CompetitionYear);
    client.AddField("languageID", settings.DeviceLangaugeID);
    client.AddField("regionID", settings.DeviceRegionID);
    if (profile) {
        // With a profile all four fields are sent, even those left as empty strings; without one,
        // none of them is.
        client.AddField("age", profile->age);
        client.AddField("country", profile->country);
        client.AddField("gender", profile->gender);
        client.AddField("genderSelf", profile->genderSelf);
    }
    client.AddField("id", id);
    client.AddField("hash", hash);
    client.AddField("design", design);
    AddJpeg(client, "snapshot", "preview", snapshot);
    if (!description.empty()) client.AddField("designDescription", description);
    AddJpeg(client, "designPhoto", "photo", photo);
}

}  // namespace Tarvanic::Orivale::Network
