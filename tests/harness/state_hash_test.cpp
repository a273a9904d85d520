// The replay hash covers every field of the records it hashes field by field.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/harness_internal.h"

namespace {

struct Field {
    uintptr_t offset, size, align;  // the address until the record's base is known
};
std::vector<Field> Seen;

void Collect(FieldSink&, const void* field, size_t size, size_t align) {
    Seen.push_back({reinterpret_cast<uintptr_t>(field), size, align});
}

// A byte not covered by a hashed field can only be padding: a gap shorter
// than the alignment of the field after it, or a tail shorter than the
// record's alignment. A field left out of the hash shows as a longer gap
// (unless it is exactly as small as the padding would be).
TEST(StateHash, EveryFieldOfThePoolRecordsIsHashed) {
    const char* names[HR_COUNT] = {"PlayerShot", "BombBlast", "Item", "Enemy", "EnemyShot",
                                   "Effect", "StageEvent", "ScrollState", "BossPart"};
    for (int r = 0; r < HR_COUNT; r++) {
        FieldSink sink = {Collect, 0};
        const void* base = nullptr;
        size_t size = 0, align = 1;
        Seen.clear();
        VisitHashedRecord(r, sink, &base, &size, &align);
        for (Field& f : Seen) f.offset -= reinterpret_cast<uintptr_t>(base);
        std::sort(Seen.begin(), Seen.end(),
                  [](const Field& a, const Field& b) {
                      return a.offset != b.offset ? a.offset < b.offset : a.size < b.size;
                  });
        size_t end = 0;
        for (const Field& f : Seen) {
            ASSERT_GE(f.offset, end) << names[r] << ": a field is visited twice";
            EXPECT_LT(f.offset - end, f.align)
                << names[r] << ": bytes " << end << ".." << f.offset << " are not hashed";
            end = f.offset + f.size;
        }
        EXPECT_LE(end, size) << names[r];
        EXPECT_LT(size - end, align) << names[r] << ": the record's tail is not hashed";
    }
}

}  // namespace
