// Tests look texts up in either language without waiting for the Turkish dictionary.
import { load_dictionary } from "../../src/texts/dictionaries";

await load_dictionary("tr");
