/* Instructions of the shipped aarch64 program, counted as qemu-user runs it
 * (tools/instructions_aarch64.py, make bench). A TCG plugin: every
 * translated block is charged to the object its code comes from, found in the
 * mappings of the emulated files. The program itself is "game", libraylib
 * "raylib"; the C library's objects (libc, libm, the loader) are "libc" as
 * far as the game or raylib called them, that is when the last object to run
 * before them was one of those two; everything else (SDL, the GL driver, X11,
 * and the C library as they call it) is "other". Only the main thread counts.
 *
 * Arguments: program=NAME (the program's file name), marker=NAME:OFFSET (the
 * file and file offset, in hexadecimal, of the instruction each frame starts
 * at: raylib's BeginDrawing), frames=N (frames to count before the program is
 * ended), out=PATH (the report). The report has a line "start GAME RAYLIB LIBC
 * OTHER" for everything before the first frame, then one line "frame ..." for
 * each frame.
 */
#include <qemu-plugin.h>

#include <inttypes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

QEMU_PLUGIN_EXPORT int qemu_plugin_version = QEMU_PLUGIN_VERSION;

enum kind { GAME, RAYLIB, LIBC, OTHER, KINDS };

struct mapping {
    uintptr_t start, end, offset;
    enum kind kind;
    int marked; /* the marker's file */
};

struct block {
    uint64_t instructions;
    enum kind kind;
};

static struct mapping *mappings;
static size_t mapping_count;
static char program[256], marker_file[256];
static uint64_t marker_offset;
static long frames_wanted = 10;
static FILE *report;

static uint64_t counts[KINDS];
static enum kind owner = OTHER; /* the last object other than the C library to run */
static long frames_seen = -1;   /* -1: before the first frame */

static const char *base_name(const char *path) {
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static enum kind kind_of(const char *path) {
    const char *name = base_name(path);
    if (strcmp(name, program) == 0) return GAME;
    if (strncmp(name, "libraylib.so", 12) == 0) return RAYLIB;
    /* by their sonames, or by the files Debian 11 keeps them in (libc-2.31.so) */
    static const char *const run_time[] = {"libc.so", "libc-", "libm.so", "libm-", "ld-linux", "ld-",
                                           "libpthread", "libdl.so", "libdl-", "librt"};
    for (size_t i = 0; i < sizeof run_time / sizeof *run_time; i++)
        if (strncmp(name, run_time[i], strlen(run_time[i])) == 0) return LIBC;
    return OTHER;
}

/* The executable mappings of the process, read again whenever code turns up
 * outside them (a library loaded since). */
static void read_mappings(void) {
    FILE *maps = fopen("/proc/self/maps", "r");
    if (!maps) return;
    free(mappings);
    mappings = NULL;
    mapping_count = 0;
    size_t room = 0;
    char line[4096];
    while (fgets(line, sizeof line, maps)) {
        unsigned long start, end, offset;
        char perms[8], path[4096] = "";
        if (sscanf(line, "%lx-%lx %7s %lx %*s %*s %4095s", &start, &end, perms, &offset, path) < 4) continue;
        if (path[0] != '/') continue; /* the emulated files' code is mapped without the host's x */
        if (mapping_count == room) {
            room = room ? 2 * room : 64;
            mappings = realloc(mappings, room * sizeof *mappings);
        }
        mappings[mapping_count++] = (struct mapping){
            .start = start, .end = end, .offset = offset, .kind = kind_of(path),
            .marked = strcmp(base_name(path), marker_file) == 0};
    }
    fclose(maps);
}

static const struct mapping *mapping_at(uintptr_t host) {
    for (int tries = 0; tries < 2; tries++) {
        for (size_t i = 0; i < mapping_count; i++)
            if (host >= mappings[i].start && host < mappings[i].end) return &mappings[i];
        read_mappings();
    }
    return NULL;
}

static void write_line(const char *what) {
    fprintf(report, "%s %" PRIu64 " %" PRIu64 " %" PRIu64 " %" PRIu64 "\n", what, counts[GAME], counts[RAYLIB],
            counts[LIBC], counts[OTHER]);
    memset(counts, 0, sizeof counts);
}

static void block_ran(unsigned int vcpu, void *data) {
    if (vcpu != 0) return;
    const struct block *block = data;
    if (block->kind == LIBC) {
        counts[owner == GAME || owner == RAYLIB ? LIBC : OTHER] += block->instructions;
    } else {
        owner = block->kind;
        counts[block->kind] += block->instructions;
    }
}

/* A frame begins: the one before it, or the start-up, is complete. The block
 * that begins at the marker was charged as it began, to the frame that ends
 * here: a handful of instructions. */
static void frame_begins(unsigned int vcpu, void *data) {
    (void)data;
    if (vcpu != 0) return;
    write_line(frames_seen < 0 ? "start" : "frame");
    if (++frames_seen >= frames_wanted) {
        fclose(report);
        _exit(0);
    }
}

static void translated(qemu_plugin_id_t id, struct qemu_plugin_tb *tb) {
    (void)id;
    const size_t n = qemu_plugin_tb_n_insns(tb);
    const struct qemu_plugin_insn *first = qemu_plugin_tb_get_insn(tb, 0);
    const struct mapping *at = mapping_at((uintptr_t)qemu_plugin_insn_haddr(first));
    if (at && at->marked) {
        for (size_t i = 0; i < n; i++) {
            struct qemu_plugin_insn *insn = qemu_plugin_tb_get_insn(tb, i);
            const uintptr_t host = (uintptr_t)qemu_plugin_insn_haddr(insn);
            if (host - at->start + at->offset == marker_offset)
                qemu_plugin_register_vcpu_insn_exec_cb(insn, frame_begins, QEMU_PLUGIN_CB_NO_REGS, NULL);
        }
    }
    struct block *block = malloc(sizeof *block);
    *block = (struct block){.instructions = n, .kind = at ? at->kind : OTHER};
    qemu_plugin_register_vcpu_tb_exec_cb(tb, block_ran, QEMU_PLUGIN_CB_NO_REGS, block);
}

static void ended(qemu_plugin_id_t id, void *data) {
    (void)id;
    (void)data;
    if (report) fclose(report);
    report = NULL;
}

QEMU_PLUGIN_EXPORT int qemu_plugin_install(qemu_plugin_id_t id, const qemu_info_t *info, int argc, char **argv) {
    (void)info;
    const char *out = NULL;
    for (int i = 0; i < argc; i++) {
        const char *arg = argv[i];
        if (strncmp(arg, "program=", 8) == 0) {
            snprintf(program, sizeof program, "%s", arg + 8);
        } else if (strncmp(arg, "marker=", 7) == 0) {
            const char *colon = strrchr(arg + 7, ':');
            if (!colon) return 1;
            snprintf(marker_file, sizeof marker_file, "%.*s", (int)(colon - arg - 7), arg + 7);
            marker_offset = strtoull(colon + 1, NULL, 16);
        } else if (strncmp(arg, "frames=", 7) == 0) {
            frames_wanted = strtol(arg + 7, NULL, 10);
        } else if (strncmp(arg, "out=", 4) == 0) {
            out = arg + 4;
        } else {
            return 1;
        }
    }
    if (!program[0] || !marker_file[0] || !out || !(report = fopen(out, "w"))) return 1;
    setvbuf(report, NULL, _IOLBF, 0);
    qemu_plugin_register_vcpu_tb_trans_cb(id, translated);
    qemu_plugin_register_atexit_cb(id, ended, NULL);
    return 0;
}
