// Filled in by the exercise logic.
