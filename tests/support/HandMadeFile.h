/*
 * Builds the bytes of a design file for a chosen format version, so that readers can be tested
 * against a layout written independently. Build assembles the body first, because the header
 * stores the lengths of its sections, then joins the two and, above version 10, appends a hash.
 * Put writes every multi-byte number in the byte order that the constructor picked from the
 * version. Tests can alter the public fields before calling Build.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/bytes/HasingFunctions.h"

/// Lays a design file out by hand, sharing nothing with the app's writer or readers.
struct HandMadeFile {
    using Bytes = std::vector<std::uint8_t>;
    using Vector3 = Kiln::Vector3;

    struct Atom {
        int shape, id, parent;
        Vector3 position;
        Vector3 scale{1};
        int marker = 2;
    };

    explicit HandMadeFile(int formatVersion) : version(formatVersion), bigEndian(version <= 10) {}

    Bytes Build() const {
        const std::size_t info = version <= 10 ? 0 : version <= 12 ? 64 : 32;
        // From version 16 the count grows with the version: 16 has one material byte and 18 has
        // three.
        const std::size_t materials = version <= 6 ? 12 : version <= 15 ? 5 : version - 15;
        Bytes body(info, 'n');
        body.insert(body.end(), thumbnail.begin(), thumbnail.end());
        body.insert(body.end(), materials, 2);
        const std::size_t atomsStart = body.size();
        for (const Atom& atom : atoms) PutAtom(body, atom);

        Bytes file;
        for (const char c : std::string_view(version <= 10 ? "OBX" : "com.orivale.obz")) file.push_back(c);
        file.insert(file.end(), {static_cast<std::uint8_t>(version), 1});
        if (version > 10) file.push_back(8), Put(file, 0.1f);
        Put<std::uint16_t>(file, atoms.size());
        if (version > 10) Put<std::int32_t>(file, info);
        if (version >= 10) {
            for (const auto length : {thumbnail.size(), materials, body.size() - atomsStart})
                Put<std::int32_t>(file, length);
        }
        // Counts the header so far, these four bytes and the body, but not the hash. With the
        // default atoms, version 5 gives 7 + 4 + 12288 + 12 + 92 = 12403.
        Put<std::int32_t>(file, file.size() + 4 + body.size());
        file.insert(file.end(), body.begin(), body.end());
        if (version > 10) {
            // The hash is taken with its own 16 bytes present as zeros, and then written over
            // them.
            file.resize(file.size() + 16);
            std::ranges::copy_backward(
                TarvanicStudios::Collection::Mathematics::HasingFunctions::ConstructByteHash_MD5(file), file.end());
        }
        return file;
    }

    // The type sets the field's width, so callers name it where the argument's type differs. As a
    // 16-bit value, 300 is written as 1, 44 in big-endian order and as 44, 1 otherwise.
    template <class T>
    void Put(Bytes& out, T value) const {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        if (bigEndian) std::ranges::reverse(bytes);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }

    void PutAtom(Bytes& out, const Atom& atom) const {
        if (version <= 10) out.push_back(atom.marker);
        out.push_back(atom.shape);
        if (version < 16) out.push_back(99);
        Put<std::uint16_t>(out, atom.id);
        Put<std::uint16_t>(out, atom.parent);
        out.insert(out.end(), {20, 1});
        if (version >= 5) out.push_back(2);
        if (version >= 6) out.push_back(3);
        if (version >= 12 && version <= 15) out.push_back(99);
        // Position, rotation and scale follow one another as nine floats. Only an atom without a
        // parent is turned, by 90 about y.
        for (const Vector3& v : {atom.position, Vector3(0, atom.parent ? 0 : 90, 0), atom.scale}) {
            for (const float component : {v.x, v.y, v.z}) Put(out, component);
        }
    }

    int version;
    bool bigEndian;
    Bytes thumbnail = Bytes(64 * 64 * 3, 7);
    // The child's ID is lower than its parent's, and 300 needs both bytes, so a reader that swaps
    // them gets 11265.
    std::vector<Atom> atoms{{7, 300, 0, {1, 0, 2}}, {2, 5, 300, {0, 0, 3}}};
};
