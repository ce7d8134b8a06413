#pragma once
// A dense grid of cells addressed by column and row, kept row-major in one array.
// Stored form: {"data": [...], "numCols": …, "numRows": …}.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

#include "engine/log/log.h"

namespace sy {

template <typename T>
class GridStorage {
  public:
    GridStorage() = default;
    /// Throws std::invalid_argument for a negative cell count.
    GridStorage(int numCols, int numRows) : numCols_(numCols), numRows_(numRows) {
        const long long cells = static_cast<long long>(numCols) * numRows;
        if (cells < 0) throw std::invalid_argument("A grid cannot have a negative number of cells");
        data_.resize(static_cast<std::size_t>(cells));
    }

    int Cols() const { return numCols_; }
    int Rows() const { return numRows_; }
    int Count() const { return static_cast<int>(data_.size()); }
    std::vector<T>& rawData() { return data_; }
    const std::vector<T>& rawData() const { return data_; }

    /// Only the flat position is checked (std::out_of_range): a column past the edge reads the next row.
    T& Get(int col, int row) { return data_.at(Flat(col, row)); }
    const T& Get(int col, int row) const { return data_.at(Flat(col, row)); }
    void Set(int col, int row, T value) { Get(col, row) = std::move(value); }
    T& operator()(int col, int row) { return Get(col, row); }
    const T& operator()(int col, int row) const { return Get(col, row); }

    bool Contains(int col, int row) const { return col >= 0 && col < numCols_ && row >= 0 && row < numRows_; }
    T SafeGet(int col, int row) const { return Contains(col, row) ? Get(col, row) : T{}; }
    const T& GetClamped(int col, int row) const {
        if (numCols_ <= 0 || numRows_ <= 0) throw std::out_of_range("GetClamped on an empty grid");
        return Get(Clamp(col, numCols_), Clamp(row, numRows_));
    }
    const T& GetWrapped(int col, int row) const {
        if (numCols_ <= 0 || numRows_ <= 0) throw std::out_of_range("GetWrapped on an empty grid");
        return Get(((col % numCols_) + numCols_) % numCols_, ((row % numRows_) + numRows_) % numRows_);
    }

    std::vector<T> Row(int row) const {
        std::vector<T> out;
        for (int c = 0; c < numCols_; ++c)
            out.push_back(Get(c, row));
        return out;
    }
    std::vector<T> Col(int col) const {
        std::vector<T> out;
        for (int r = 0; r < numRows_; ++r)
            out.push_back(Get(col, r));
        return out;
    }
    /// A copy of every cell in storage order.
    std::vector<T> GetAll() const { return data_; }

    // Walks every cell in storage order: row 0 left to right, then row 1, …
    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

    friend void to_json(nlohmann::json& j, const GridStorage& g) {
        j = {{"data", g.data_}, {"numCols", g.numCols_}, {"numRows", g.numRows_}};
    }
    /// A grid whose data does not fit its size is logged and read as an empty grid of that size.
    friend void from_json(const nlohmann::json& j, GridStorage& g) {
        const int cols = j.value("numCols", 0), rows = j.value("numRows", 0);
        std::vector<T> data;
        if (j.contains("data")) j.at("data").get_to(data);
        if (cols < 0 || rows < 0 ||
            data.size() != static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows)) {
            engine::Log::Error("Grid of {0} x {1} cells stored with {2} cells; using empty cells", cols, rows,
                               data.size());
            g = GridStorage(cols < 0 ? 0 : cols, rows < 0 ? 0 : rows);
            return;
        }
        g.numCols_ = cols;
        g.numRows_ = rows;
        g.data_ = std::move(data);
    }

  private:
    std::size_t Flat(int col, int row) const {
        const long long flat = static_cast<long long>(col) + static_cast<long long>(row) * numCols_;
        if (flat < 0 || flat >= static_cast<long long>(data_.size()))
            throw std::out_of_range("Grid cell outside the grid");
        return static_cast<std::size_t>(flat);
    }
    static int Clamp(int v, int n) { return v < 0 ? 0 : (v >= n ? n - 1 : v); }

    std::vector<T> data_;
    int numCols_ = 0;
    int numRows_ = 0;
};

}  // namespace sy
