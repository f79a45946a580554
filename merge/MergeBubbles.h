#pragma once
#include <vector>

namespace peaks::merge {

// Bubble items live 60 s; each bubble cell keeps (column, row, end time) in "merge_bubbles".
constexpr int kBubbleLife = 60;

struct BubbleTimer {
    int column = 0;
    int row = 0;
    int end = 0;
};

class MergeBubbles {
public:
    void load();
    void save() const;
    static void reset();
    // Records a bubble unless the cell has one already.
    void add(int column, int row, int end);
    void remove(int column, int row);
    // Moves the cell's timer to another cell (a swap carries the seconds along).
    void move(int fromColumn, int fromRow, int toColumn, int toRow);
    // end - now while that is 0..60; else 0 (a clock moved back makes a bubble expired).
    int leftTime(int column, int row, int now) const;
    // Alive means 1..60 s left.
    bool alive(int column, int row, int now) const;
    // Drops timers past or more than 60 s ahead, then saves.
    void removeExpired(int now);
    const std::vector<BubbleTimer>& timers() const { return timers_; }

private:
    const BubbleTimer* find(int column, int row) const;
    std::vector<BubbleTimer> timers_;
};

}  // namespace peaks::merge
