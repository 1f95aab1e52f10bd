// An exam keeps the import data of a patient only while it bears the name and ID that the import
// gave, and takes none that its own import didn't write.

#include <cstdlib>
#include <random>
#include <set>

#include "common/records/read_tries.h"
#include "desk.h"
#include "exam/store/archiving.h"
#include "platform/host/dos_names.h"
#include "support/import_program.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Identity {
    std::string name;
    std::string id;
};

// What the export program found beside one report.
struct Bundle {
    std::string patient_name;
    std::string import_name;  // empty without IMPORT.DAT
    std::string order;        // empty without EXPORT.DAT
    bool operator==(const Bundle&) const = default;
};

void PrintTo(const Bundle& bundle, std::ostream* out) {
    *out << '{' << bundle.patient_name << " | " << bundle.import_name << " | " << bundle.order
         << '}';
}

// Where the patient's import comes from, if anywhere.
enum class Source : uint8_t {
    none,             // nothing is imported; the last patient's order is still in the directory
    left_behind,      // IMPORT.DAT and EXPORT.DAT of an exam that was cut off, loaded at the start
    program,          // the import program, which writes both
    program_no_order  // the import program, which writes IMPORT.DAT alone
};

const std::string STALE_ORDER = "order of OLD";
const std::string IMPORT_DROPPED = "Name or ID changed; import removed.";

// Import switched off while the exam is renamed, and on again before it is exported.
enum class Pause : uint8_t {
    none,
    system_data,  // Import Control cleared in System Data, and typed in again
    unreadable    // the station starts again while its setup file can't be read, on the defaults
};

// Update History of the archived exam, with the patient imported again.
enum class FollowUp : uint8_t {
    none,
    unchanged,  // the patient data as the archive gave it
    renamed     // and renamed on Pat. Info
};

struct Case {
    Source source = Source::program;
    Identity imported = {"ROE", "42"};
    bool studies_fault = false;     // the first Studies can't read IMPORT.DAT in its three tries
    bool reopened = false;          // taken up again from the current-patient list
    Pause pause = Pause::none;      // around the renames
    std::vector<Identity> renames;  // one Pat. Info each, in turn
    bool archived = false;
    FollowUp follow_up = FollowUp::none;
    Identity follow_up_rename;

    bool has_import() const { return source != Source::none; }
    bool has_order() const { return source == Source::program || source == Source::left_behind; }

    // The rule: with an ID, a name that begins with the imported one and the same ID; without one,
    // the same name, or SMITH's order would go with SMITHSON.
    bool is_imported_patient(const Identity& who) const {
        if (imported.name.empty()) return false;
        if (imported.id.empty()) return who.name == imported.name;
        return who.name.starts_with(imported.name) && who.id == imported.id;
    }

    // Once a rename leaves the imported patient, the import data is gone for good, whatever the
    // setup said at the time.
    bool keeps_import() const { return keeps_import_through(renames.size()); }

    bool keeps_import_through(size_t count) const {
        return has_import() && std::ranges::all_of(renames.begin(), renames.begin() + count,
                                                   [this](const Identity& who) {
                                                       return is_imported_patient(who);
                                                   });
    }

    // The rename that the operator is told of: the one that leaves the exam without its import.
    bool drops_import_at(size_t rename) const {
        return keeps_import_through(rename) && !keeps_import_through(rename + 1);
    }

    Identity last() const { return renames.empty() ? imported : renames.back(); }

    // The follow-up takes the import run again only for the patient whom the archive names.
    bool follow_up_keeps_import() const {
        return is_imported_patient(last()) &&
               (follow_up != FollowUp::renamed || is_imported_patient(follow_up_rename));
    }

    Identity follow_up_patient() const {
        return follow_up == FollowUp::renamed ? follow_up_rename : last();
    }
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "source " << int(c.source) << ", imported " << c.imported.name << '/' << c.imported.id
         << (c.reopened ? ", reopened" : "") << ", pause " << int(c.pause) << ", renames";
    for (const Identity& who : c.renames) *out << ' ' << who.name << '/' << who.id;
    *out << (c.archived ? ", archived" : "") << (c.studies_fault ? ", Studies failed once" : "");
    if (c.follow_up != FollowUp::none) {
        *out << ", follow-up";
        if (c.follow_up == FollowUp::renamed)
            *out << " renamed " << c.follow_up_rename.name << '/' << c.follow_up_rename.id;
    }
}

class ImportIdentity : public Desk {
protected:
    ImportIdentity() {
        make_directory("C:\\IMPORT");
        make_directory("C:\\OUT");
        change_setup([](SetupBlock& setup) {
            setup.patient_import_control = IMPORT_CONTROL;
            setup.patient_import_path = "C:\\IMPORT\\";
            setup.exp_control_2 = "C:\\PROGRAMS\\SENDER";
            setup.export_path_2 = "C:\\OUT\\";
        });
        stand_ins["SENDER"] = [this](Arguments arguments) { return send(arguments); };
        study_steps({});
    }

    std::vector<Bundle> bundles() const {
        std::vector<Bundle> found;
        std::istringstream lines(host_file_text(beside("bundles")));
        for (std::string name, imported, order; std::getline(lines, name, '|') &&
                                                std::getline(lines, imported, '|') &&
                                                std::getline(lines, order);) {
            found.push_back({name, imported, order});
        }
        return found;
    }

    // Takes a new exam of the case's patient, files a test, and renames, exports and archives it
    // as the case says.
    void take(const Case& c) {
        const ImportedRecords patient{
            {c.imported.name, c.imported.id},
            c.has_order() ? std::optional("order of " + c.imported.name) : std::nullopt};
        write_text("C:\\IMPORT\\EXPORT.DAT", STALE_ORDER);
        if (c.follow_up != FollowUp::none) write_empty_index(*this);
        if (c.source == Source::left_behind) {
            write_text("C:\\IMPORT\\IMPORT.DAT", import_file_text(patient.records));
            write_text("C:\\IMPORT\\EXPORT.DAT", *patient.order);
        }
        stand_ins["FETCH"] = import_program(*this, {patient});

        std::string script;
        if (c.source == Source::program || c.source == Source::program_no_order)
            script += "key i; wait 1000; ";
        if (c.studies_fault) {
            file_fault = fail_opens_after_the_exam_is_made(FILE_READ_TRIES);
            script += "key enter; key 1; wait 500; key enter; wait 500; ";
        }
        // An imported name is not asked for, nor an imported ID; the room always is.
        script += "key enter; key 1; ";
        if (!c.has_import()) script += typed(c.imported.name) + "key enter; ";
        if (!c.has_import() || c.imported.id.empty())
            script += typed(c.imported.id) + "key enter; ";
        script += "key enter; wait 1000; ";
        if (c.pause == Pause::unreadable) {
            operate(script + "key esc");
            // The start and Temp Files each try three times.
            file_fault = fail_opens_after("SETUP.HDW", BOX_SETUP_READS, 2 * SETUP_READ_TRIES);
            script = REOPENED;
        } else if (c.pause == Pause::system_data || c.reopened) {
            script += LEFT + (c.pause == Pause::system_data ? import_control("") : "") + REOPENED;
        }
        for (size_t rename = 0; rename < c.renames.size(); ++rename)
            script += renamed(c.renames[rename], rename);
        if (c.pause != Pause::none)
            script += LEFT + (c.pause == Pause::system_data ? import_control(IMPORT_CONTROL) : "") +
                      REOPENED;
        script += "key e; key enter; wait 1000; ";
        script += c.archived ? "key a; key p; key y; wait 1000" : "key esc";
        operate(script);
        file_fault = nullptr;
        if (c.follow_up != FollowUp::none) follow_up(c);
    }

    // The patient imported again, and their archived exam followed up in the other protocol.
    void follow_up(const Case& c) {
        stand_ins["ARCHKEEP"] = [this](Arguments arguments) {
            auto header = read_as<ReportHeader>("C:\\DATA\\1.PDF");
            header.patient = read_as<ReportHeader>(arguments[2]).patient;
            write("C:\\DATA\\1.PDF", bytes_of(header));
            return 0;
        };
        std::string script = "key i; wait 1000; key l; wait 500; key u; key 2; wait 1000; ";
        if (c.follow_up == FollowUp::renamed)
            script += renamed(c.follow_up_rename, c.renames.size());
        operate(script + "key e; key enter; wait 1000; key esc");
    }

    static FileFaultHook fail_opens_after_the_exam_is_made(int opens) {
        return [made = false, opens](FileOperation operation, std::string_view path) mutable {
            made = made || (operation == FileOperation::create && path.ends_with("\\0.1"));
            return made && operation == FileOperation::open && path.ends_with("IMPORT.DAT") &&
                   opens-- > 0;
        };
    }

    static constexpr const char* IMPORT_CONTROL = "C:\\PROGRAMS\\FETCH";
    // The box's own read of the setup file comes before the shell's.
    static constexpr int BOX_SETUP_READS = 1;
    static constexpr int SETUP_READ_TRIES = 3;
    // Main Menu from the page list; Temp Files, and the exam taken up from the list.
    static inline const std::string LEFT = "key esc; wait 1000; ";
    static inline const std::string REOPENED = "key e; key enter; wait 1000; ";

    // From the main screen into System Data, where Import Control is the 38th line, and back.
    static std::string import_control(const std::string& program) {
        constexpr int LINES_BEFORE = 37;
        std::string script = "key s; key y; type ss; ";
        for (int i = 0; i < LINES_BEFORE; ++i) script += "key enter; ";
        return script + "touch 450 400; " + typed(program) +
               "key esc; wait 500; key esc; key esc; wait 1000; ";
    }

    static std::string typed(const std::string& text) {
        return text.empty() ? "" : "type " + text + "; ";
    }

    // Pat. Info: the name and the ID typed anew, and a letter more for the room so that the
    // patient data is always saved. OK for the band that says when the import went with it; the
    // page list has no use for the key otherwise.
    static std::string renamed(const Identity& who, size_t rename = 0) {
        std::string cleared;
        for (int i = 0; i < LONGEST_TYPED; ++i) cleared += "key backspace; ";
        return "key pgdn; " + cleared + typed(who.name) + "key enter; " + cleared + typed(who.id) +
               "key enter; key enter; type X; key esc; wait 500; screenshot " +
               renamed_screen(rename) + "; key enter; wait 500; ";
    }

    static bool is_follow_up_drop(const Case& c) {
        return c.is_imported_patient(c.last()) && !c.is_imported_patient(c.follow_up_rename);
    }

    static std::string renamed_screen(size_t rename) { return "rename" + std::to_string(rename); }

    // What a rule says the export was handed.
    static Bundle expected_bundle(const Case& c) {
        if (!c.keeps_import()) return {c.last().name, "", ""};
        return {c.last().name, c.imported.name, c.has_order() ? "order of " + c.imported.name : ""};
    }

    static Bundle expected_follow_up_bundle(const Case& c) {
        if (!c.follow_up_keeps_import()) return {c.follow_up_patient().name, "", ""};
        return {c.follow_up_patient().name, c.imported.name,
                c.has_order() ? "order of " + c.imported.name : ""};
    }

    void expect_as_the_rule_says(const Case& c) {
        if (c.follow_up == FollowUp::none) {
            EXPECT_THAT(bundles(), ElementsAre(expected_bundle(c)));
        } else {
            EXPECT_THAT(bundles(), ElementsAre(expected_bundle(c), expected_follow_up_bundle(c)));
            if (c.follow_up == FollowUp::renamed) {
                EXPECT_EQ(screen(renamed_screen(c.renames.size())).shows(IMPORT_DROPPED),
                          is_follow_up_drop(c));
            }
        }
        for (size_t rename = 0; rename < c.renames.size(); ++rename) {
            EXPECT_EQ(screen(renamed_screen(rename)).shows(IMPORT_DROPPED),
                      c.drops_import_at(rename))
                << "rename " << rename;
        }
        if (c.archived) {
            EXPECT_THAT(built(), testing::StartsWith(
                                     "1:" + (c.keeps_import() ? c.imported.name : "") + ' '));
            return;
        }
        EXPECT_EQ(exists("C:\\DATA\\1.IMP"), c.keeps_import());
        EXPECT_EQ(exists("C:\\DATA\\1.EXP"), c.keeps_import() && c.has_order());
        if (exists("C:\\DATA\\1.EXP")) {
            EXPECT_EQ(read_text("C:\\DATA\\1.EXP"), "order of " + c.imported.name);
        }
    }

private:
    static constexpr int LONGEST_TYPED = 16;

    // Notes the report's patient beside whatever stands in the import directory.
    int send(Arguments arguments) const {
        if (arguments.size() != 4) return 1;
        if (arguments[1] == "END") return 0;
        const std::string report = "C:\\DATA\\" + arguments[1] + ".PDF";
        std::string line = read_as<ReportHeader>(report).patient.patient_name.str() + '|';
        if (exists("C:\\IMPORT\\IMPORT.DAT")) line += read_text("C:\\IMPORT\\IMPORT.DAT").c_str();
        line += '|';
        if (exists("C:\\IMPORT\\EXPORT.DAT")) line += read_text("C:\\IMPORT\\EXPORT.DAT");
        write_host_file(beside("bundles"), host_file_text(beside("bundles")) + line + '\n');
        return 0;
    }
};

TEST_F(ImportIdentity, ARenameToAnotherPatientTakesNoneOfTheImportAlong) {
    const Case listed{.renames = {{"DOE", "7"}}};
    take(listed);
    expect_as_the_rule_says(listed);
}

// Import switched off for the rename, and the setup that says so, must change nothing of this.
TEST_F(ImportIdentity, ARenameWhileImportIsOffTakesNoneOfTheImportAlong) {
    const Case listed{.pause = Pause::system_data, .renames = {{"DOE", "7"}}, .archived = true};
    take(listed);
    expect_as_the_rule_says(listed);
}

TEST_F(ImportIdentity, ARenameWhileTheSetupCantBeReadTakesNoneOfTheImportAlong) {
    const Case listed{.pause = Pause::unreadable, .renames = {{"DOE", "7"}}, .archived = true};
    take(listed);
    expect_as_the_rule_says(listed);
}

// A suffix added to the imported name, with the imported ID, is still that patient.
TEST_F(ImportIdentity, ANameOnlyAddedToKeepsItsOrder) {
    const Case listed{
        .imported = {"SMITH JOHN", "42"}, .renames = {{"SMITH JOHN JR", "42"}}, .archived = true};
    take(listed);
    expect_as_the_rule_says(listed);
}

// Without an ID the name must stay the same: the order goes, and the operator is told.
TEST_F(ImportIdentity, ANameWithoutAnIDAddedToLosesItsOrderAndSaysSo) {
    const Case listed{.imported = {"SMITH", ""}, .renames = {{"SMITH JR", ""}}};
    take(listed);
    expect_as_the_rule_says(listed);
    EXPECT_TRUE(screen(renamed_screen(0)).shows(IMPORT_DROPPED));
}

// The operator sees the left patient's name on the main screen and takes the exam for them, but
// it goes no further than that patient.
TEST_F(ImportIdentity, AnImportLeftByACutOffExamStaysWithItsPatient) {
    const Case left{.source = Source::left_behind, .renames = {{"DOE", "7"}}};
    take(left);
    expect_as_the_rule_says(left);
}

// Update History gives the new exam a copy of the loaded import. Once the exam is renamed, what a
// clear that failed left in the import directory is no longer its import. The first save fails,
// since the exam's copy can't be put in place of what stands there, and the second one takes.
TEST_F(ImportIdentity, AnExamFromHistoryIsRenamedWithoutTheImport) {
    write_empty_index(*this);
    write_taken_exam(*this, 1, patient("ROE", "42"));
    ASSERT_TRUE(archive_exam(setup(), "1.PDF"));
    write_text("C:\\IMPORT\\IMPORT.DAT", import_file_text({"ROE", "42"}));
    write_text("C:\\IMPORT\\EXPORT.DAT", "order of ROE");
    stand_ins["ARCHKEEP"] = [this](Arguments arguments) {
        auto header = read_as<ReportHeader>("C:\\DATA\\1.PDF");
        header.patient = read_as<ReportHeader>(arguments[2]).patient;
        write("C:\\DATA\\1.PDF", bytes_of(header));
        return 0;
    };
    // Each file of the import directory fails to go the first time.
    file_fault = [failed = std::set<std::string>()](FileOperation operation,
                                                    std::string_view path) mutable {
        return operation == FileOperation::remove && path.starts_with("C:\\IMPORT\\") &&
               failed.insert(std::string(path)).second;
    };
    operate("key l; wait 500; key u; key 2; wait 1000; screenshot history; " +
            renamed({"DOE", "7"}) + "screenshot unsaved; key esc; wait 500; key enter; " +
            "key e; key enter; wait 1000; key esc; wait 500; key esc");
    EXPECT_TRUE(screen("history").shows("Name: ROE"));
    EXPECT_TRUE(screen("unsaved").shows("Edit Patient Data"));
    EXPECT_THAT(bundles(), ElementsAre(Bundle{"DOE", "", ""}));
}

// The station stops while an export puts exam 3's exchange files in place of the open exam 2's.
// Whatever the next start loads, the next exam's order is its own patient's or none.
TEST_F(ImportIdentity, AnExamCutOffInARestoreLeavesNoOrderBesideAnotherPatient) {
    for (const auto& [exam, who, date] : {std::tuple{2, "DOE", " 1/03/2026  8:00 AM"},
                                          std::tuple{3, "THIRD", " 1/02/2026  8:00 AM"}}) {
        write_taken_exam(*this, exam, patient(who, "", date));
        write_text(text_printf("C:\\DATA\\%d.IMP", exam), import_file_text({who}));
        write_text(text_printf("C:\\DATA\\%d.EXP", exam), std::string("order of ") + who);
    }
    file_fault = [](FileOperation operation, std::string_view path) {
        if (operation == FileOperation::open && dos_upper(path).ends_with("\\3.EXP"))
            _exit(EXIT_KILLED);
        return false;
    };
    EXPECT_EQ(run({"STATION"}, "wait 3000; key e; key down; key enter; wait 1000; key e; key a")
                  .exit_code,
              EXIT_KILLED);

    file_fault = nullptr;
    operate(
        "key enter; key 1; type POE; key enter; type 1; key enter; key enter; wait 1000; "
        "key esc");
    const std::string name = patient_of(1).patient_name.str();
    if (exists("C:\\DATA\\1.EXP")) {
        EXPECT_EQ(read_text("C:\\DATA\\1.EXP"), "order of " + name);
    }
}

// A patient without an order comes after one whose order stayed in the import directory.
struct LeftOrder {
    const char* how;
    uint8_t import_code;
    int failed_removes;  // of the old EXPORT.DAT, from the start on
    bool refused;        // the first import is, and the operator imports again
};

void PrintTo(const LeftOrder& left, std::ostream* out) {
    *out << left.how;
}

class LeftOrders : public ImportIdentity, public testing::WithParamInterface<LeftOrder> {};

TEST_P(LeftOrders, AnExamTakesOnlyWhatItsOwnImportRunWrote) {
    const LeftOrder& left = GetParam();
    change_setup([&](SetupBlock& setup) { setup.patient_import_code = left.import_code; });
    write_text("C:\\IMPORT\\IMPORT.DAT", import_file_text({"OLD", "1"}));
    write_text("C:\\IMPORT\\EXPORT.DAT", STALE_ORDER);
    stand_ins["FETCH"] = import_program(*this, {{{"NEW", "5"}, std::nullopt}});
    file_fault = [failures = left.failed_removes](FileOperation operation,
                                                  std::string_view path) mutable {
        return operation == FileOperation::remove && path.ends_with("EXPORT.DAT") && failures-- > 0;
    };
    operate(std::string("key i; wait 1000; screenshot import; ") +
            (left.refused ? "key enter; key i; wait 1000; " : "") +
            "key enter; key 1; key enter; wait 1000; key e; key enter; wait 1000; key esc");

    EXPECT_EQ(screen("import").shows("ERR clearing import path."), left.refused);
    EXPECT_THAT(bundles(), ElementsAre(Bundle{"NEW", "NEW", ""}));
    EXPECT_FALSE(exists("C:\\DATA\\1.EXP"));
}

INSTANTIATE_TEST_SUITE_P(
    ImportIdentity, LeftOrders,
    testing::Values(LeftOrder{"by an exam that was cut off", 0, 0, false},
                    LeftOrder{"by a failed clear at the start", IMPORT_CLEAR_AT_START, 1, false},
                    LeftOrder{"by a failed clear before the run", IMPORT_CLEAR_BEFORE_RUN, 1, true},
                    LeftOrder{"by both", IMPORT_CLEAR_AT_START | IMPORT_CLEAR_BEFORE_RUN, 2,
                              true}));

// A file that keeps failing to go, such as a read-only one, keeps the import from running at all.
TEST_F(ImportIdentity, NoImportRunsWhileAnOldOrderStays) {
    write_text("C:\\IMPORT\\EXPORT.DAT", STALE_ORDER);
    stand_ins["FETCH"] = import_program(*this, {{{"NEW", "5"}, std::nullopt}});
    file_fault = fail_every(FileOperation::remove, "EXPORT.DAT");
    const Outcome outcome =
        operate("key i; wait 1000; screenshot refused; key enter; wait 1000; screenshot after");
    EXPECT_TRUE(screen("refused").shows("ERR clearing import path."));
    EXPECT_FALSE(screen("after").shows("I.D."));
    EXPECT_THAT(runs(outcome), IsEmpty());
}

// Replays with $STATION_IDENTITY_SEED.
uint32_t seed_of_cases() {
    static const uint32_t seed = [] {
        const char* given = std::getenv("STATION_IDENTITY_SEED");
        return given != nullptr ? uint32_t(std::stoul(given)) : std::random_device()();
    }();
    return seed;
}

Case generated(uint32_t seed) {
    std::mt19937 chance(seed);
    const auto pick = [&](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(chance);
    };
    Case c;
    c.source = Source(pick(4));
    if (pick(3) == 0) c.imported.id = "";
    c.reopened = pick(2) == 0;
    c.pause = Pause(pick(3));
    c.archived = pick(2) == 0;
    // The imported patient twice over, so that many cases keep it; a name or an ID a little off, a
    // name only added to, and another patient.
    const Identity& a = c.imported;
    const std::vector<Identity> choices = {
        a,
        a,
        {a.name, "43"},
        {a.name, ""},
        {a.name + "S", a.id},
        {a.name + " JR", a.id},
        {a.name + " JR", "43"},
        {a.name + " JR", ""},
        {"DOE", "7"},
        {"DOE", a.id},
    };
    for (size_t renames = pick(4); renames > 0; --renames)
        c.renames.push_back(choices[pick(choices.size())]);
    c.studies_fault = c.has_import() && pick(3) == 0;
    // The archive search finds the exam by the name that the import gives again.
    const bool imported_again = c.source == Source::program || c.source == Source::program_no_order;
    if (imported_again && c.last().name.starts_with(a.name) && pick(2) == 0) {
        c.archived = true;
        c.follow_up = FollowUp(1 + pick(2));
        c.follow_up_rename = choices[pick(choices.size())];
    }
    return c;
}

class GeneratedCase : public ImportIdentity, public testing::WithParamInterface<int> {};

TEST_P(GeneratedCase, NothingOfAnImportReachesAnotherPatientsExam) {
    const uint32_t seed = seed_of_cases() + GetParam();
    const Case c = generated(seed);
    SCOPED_TRACE("STATION_IDENTITY_SEED=" + std::to_string(seed_of_cases()) + ": " +
                 testing::PrintToString(c));
    take(c);
    expect_as_the_rule_says(c);
}

constexpr int GENERATED_CASES = 40;
INSTANTIATE_TEST_SUITE_P(ImportIdentity, GeneratedCase, testing::Range(0, GENERATED_CASES));

}  // namespace
