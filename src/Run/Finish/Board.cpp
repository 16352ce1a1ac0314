/*
 * Writes the score as plain digits into the text mesh, or does nothing when none is assigned.
 */
#include "Run/Finish/Board.h"

#include "Engine/Render/TextMesh.h"

REGISTER_COMPONENT(Board);

void Board::Describe(Engine::Fields<Board>& fields) {
    fields.Add("TextMesh", &Board::TextMesh);
}

void Board::SetScore(int score) {
    if (TextMesh)
        TextMesh->SetText(std::to_string(score));
}
