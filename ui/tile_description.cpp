/*
 * Builds Russian texts from the board as it stands at the call, so a text must be asked for again
 * after a move.
 */
#include "tile_description.h"

QString TileDescription(const Board& board, int32_t tile) {
    const CellPos cell = board.TilePos[tile];
    const QString place = cell == HomeCell(tile) ? QStringLiteral("на своём месте")
                                                 : QStringLiteral("не на своём месте");
    const QString movable = BesideEmptyCell(board, tile) ? QStringLiteral("можно сдвинуть")
                                                         : QStringLiteral("сдвинуть нельзя");
    // Each arg fills the lowest markers left: Row 2 and Col 3 take %1 and %2, and the last call
    // fills %3 and %4.
    return QStringLiteral("ряд %1, столбец %2, %3, %4")
        .arg(cell.Row)
        .arg(cell.Col)
        .arg(place, movable);
}

QString EmptyCellName(const Board& board) {
    return QStringLiteral("пустая клетка, ряд %1, столбец %2")
        .arg(board.EmptyPos.Row)
        .arg(board.EmptyPos.Col);
}
