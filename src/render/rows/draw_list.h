// The things on a page, each of which draws itself row by row.
#pragma once

#include <functional>

#include "render/rows/picture_reader.h"
#include "render/rows/row.h"

enum class ObjectState : uint8_t { finished, waiting, active };

// Called for every row from the object's first on, until it says that it has finished.
using RowHandler = std::function<ObjectState(Row& row)>;

constexpr ObjectState active_while(bool rows_left) {
    return rows_left ? ObjectState::active : ObjectState::finished;
}

struct DrawObject {
    int start_row;
    ObjectState state;
    RowHandler handler;
};

struct DrawList {
    std::vector<DrawObject> objects;
    size_t current = 0;  // the objects before it have finished

    // The object keeps `kind`, and hands it to `handler` with each row.
    template <class Kind>
    void add(int start_row, Kind kind, ObjectState (*handler)(Kind&, Row&)) {
        RowHandler bound = [kind = std::move(kind), handler](Row& row) mutable {
            return handler(kind, row);
        };
        objects.push_back({start_row, ObjectState::waiting, std::move(bound)});
    }
};

// Each list is drawn over the ones before it.
struct DrawLists {
    DrawList image_list;
    DrawList box_list;
    DrawList waveform_list;
    DrawList line_list;
    DrawList text_list;
    PictureFiles pictures;

    auto in_order() {
        return std::array{&image_list, &box_list, &waveform_list, &line_list, &text_list};
    }
};
