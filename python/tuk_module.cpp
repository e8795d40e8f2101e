/*
 * The Python 2 extension module _tuk: three functions that open an
 * analyser for indexing, turn a text into (word number, tag, term) tuples
 * and close it. The module only converts arguments and results; records
 * travel as opaque pointer objects that never own what they point at.
 */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wregister"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <Python.h>
#pragma GCC diagnostic pop

#include <stdio.h>
#include <stdlib.h>

#include "tuk_glue.h"

/* A registered pointer type: the descriptor name and the printable name
 * that errors quote. */
struct TukPointerType {
    const char *name;
    const char *str;
    TukPointerType *next;
};

static TukPointerType runmode_type = {"_p_TUK_RUNMODE", "TUK_RUNMODE *", NULL};
static TukPointerType char_type = {"_p_char", "char *", NULL};

/* The pointer types of every module built this way live in one list per
 * interpreter, reached through a capsule in a small shared module. */
static const char *type_table_module = "_tuk_runtime";
static const char *type_table_capsule = "_tuk_runtime.type_table";

struct TukTypeTable {
    TukPointerType *head;
};

static TukTypeTable *shared_type_table(void)
{
    PyObject *modules = PyImport_GetModuleDict();
    PyObject *mod = PyDict_GetItemString(modules, type_table_module);
    if (mod) {
        PyObject *cap = PyObject_GetAttrString(mod, "type_table");
        if (!cap) {
            PyErr_Clear();
            return NULL;
        }
        TukTypeTable *t = (TukTypeTable *)PyCapsule_GetPointer(cap, type_table_capsule);
        Py_DECREF(cap);
        if (!t)
            PyErr_Clear();
        return t;
    }
    static TukTypeTable table = {NULL};
    mod = Py_InitModule(type_table_module, NULL);
    if (!mod)
        return NULL;
    PyObject *cap = PyCapsule_New(&table, type_table_capsule, NULL);
    if (!cap || PyModule_AddObject(mod, "type_table", cap) < 0)
        return NULL;
    return &table;
}

/* Registers ty unless a type of its name is there; returns the one in use. */
static TukPointerType *register_pointer_type(TukTypeTable *table, TukPointerType *ty)
{
    for (TukPointerType *t = table->head; t; t = t->next)
        if (strcmp(t->name, ty->name) == 0)
            return t;
    ty->next = table->head;
    table->head = ty;
    return ty;
}

static TukPointerType *runmode_type_in_use = &runmode_type;

/* The handle object: an address and the pointer type it is of. */
struct TukPointerObject {
    PyObject_HEAD
    void *ptr;
    const TukPointerType *ty;
};

/* The type object lists only its head; the fields are set at import. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
static PyTypeObject TukPointer_Type = {PyVarObject_HEAD_INIT(&PyType_Type, 0)};
#pragma GCC diagnostic pop

static void pointer_dealloc(PyObject *self)
{
    /* The record stays: the module never releases what it handed out. */
    PyObject_Del(self);
}

static PyObject *pointer_repr(PyObject *self)
{
    TukPointerObject *p = (TukPointerObject *)self;
    char text[96];
    snprintf(text, sizeof text, "<%s at %p>", p->ty->str, p->ptr);
    return PyString_FromString(text);
}

static int init_pointer_type(void)
{
    TukPointer_Type.tp_name = "_tuk.pointer";
    TukPointer_Type.tp_basicsize = sizeof(TukPointerObject);
    TukPointer_Type.tp_dealloc = pointer_dealloc;
    TukPointer_Type.tp_repr = pointer_repr;
    TukPointer_Type.tp_str = pointer_repr;
    TukPointer_Type.tp_flags = Py_TPFLAGS_DEFAULT;
    TukPointer_Type.tp_doc = NULL;
    return PyType_Ready(&TukPointer_Type);
}

static PyObject *new_handle(void *ptr, const TukPointerType *ty)
{
    TukPointerObject *p = PyObject_New(TukPointerObject, &TukPointer_Type);
    if (!p)
        return NULL;
    p->ptr = ptr;
    p->ty = ty;
    return (PyObject *)p;
}

static void argument_error(const char *func, int argno, const char *type)
{
    PyErr_Format(PyExc_TypeError, "in method '%s', argument %d of type '%s'", func, argno, type);
}

/* A str (or subclass) gives its bytes, None gives null; 0 when neither. */
static int string_argument(PyObject *o, const char *func, int argno, const char **out)
{
    if (o == Py_None) {
        *out = NULL;
        return 1;
    }
    if (PyString_Check(o)) {
        *out = PyString_AS_STRING(o);
        return 1;
    }
    argument_error(func, argno, char_type.str);
    return 0;
}

static int handle_argument(PyObject *o, const char *func, int argno, TUK_RUNMODE **out)
{
    if (PyObject_TypeCheck(o, &TukPointer_Type)) {
        TukPointerObject *p = (TukPointerObject *)o;
        if (p->ptr && strcmp(p->ty->name, runmode_type.name) == 0) {
            *out = (TUK_RUNMODE *)p->ptr;
            return 1;
        }
    }
    argument_error(func, argno, runmode_type.str);
    return 0;
}

static PyObject *py_tuk_open_index(PyObject *self, PyObject *args)
{
    (void)self;
    PyObject *a1, *a2;
    const char *options, *config;
    if (!PyArg_ParseTuple(args, "OO:tuk_open_index", &a1, &a2))
        return NULL;
    if (!string_argument(a1, "tuk_open_index", 1, &options) ||
        !string_argument(a2, "tuk_open_index", 2, &config))
        return NULL;
    TUK_RUNMODE *rm = tuk_open_index(options, config);
    if (!rm)
        Py_RETURN_NONE;
    return new_handle(rm, runmode_type_in_use);
}

/* The list of (word number, tag code, term) of the term pointers. */
static PyObject *terms_to_list(char **terms, int n)
{
    PyObject *list = PyList_New(0);
    if (!list)
        return NULL;
    for (int i = 0; i < n && terms[i]; i++) {
        const unsigned char *p = (const unsigned char *)terms[i];
        PyObject *t = Py_BuildValue("(iis)", (int)p[-2], (int)p[-1], terms[i]);
        if (!t || PyList_Append(list, t) < 0) {
            Py_XDECREF(t);
            Py_DECREF(list);
            return NULL;
        }
        Py_DECREF(t);
    }
    return list;
}

static PyObject *py_tuk_get_stems(PyObject *self, PyObject *args)
{
    (void)self;
    PyObject *a1, *a2;
    const char *text;
    TUK_RUNMODE *rm;
    if (!PyArg_ParseTuple(args, "OO:tuk_get_stems", &a1, &a2))
        return NULL;
    if (!string_argument(a1, "tuk_get_stems", 1, &text) ||
        !handle_argument(a2, "tuk_get_stems", 2, &rm))
        return NULL;
    char **terms = (char **)calloc(TUK_GLUE_TERM_SLOTS, sizeof(char *));
    if (!terms)
        return PyErr_NoMemory();
    int n = tuk_get_stems(text ? text : "", terms, rm);
    PyObject *list = terms_to_list(terms, n);
    free(terms);
    return list;
}

static PyObject *py_tuk_close_index(PyObject *self, PyObject *args)
{
    (void)self;
    PyObject *a1;
    TUK_RUNMODE *rm;
    if (!PyArg_ParseTuple(args, "O:tuk_close_index", &a1))
        return NULL;
    if (!handle_argument(a1, "tuk_close_index", 1, &rm))
        return NULL;
    return PyInt_FromLong(tuk_close_index(rm));
}

static PyMethodDef tuk_methods[] = {
    {"tuk_open_index", py_tuk_open_index, METH_VARARGS, NULL},
    {"tuk_get_stems", py_tuk_get_stems, METH_VARARGS, NULL},
    {"tuk_close_index", py_tuk_close_index, METH_VARARGS, NULL},
    {NULL, NULL, 0, NULL},
};

PyMODINIT_FUNC init_tuk(void)
{
    if (init_pointer_type() < 0)
        return;
    if (!Py_InitModule("_tuk", tuk_methods))
        return;
    TukTypeTable *table = shared_type_table();
    if (!table)
        return;
    runmode_type_in_use = register_pointer_type(table, &runmode_type);
    register_pointer_type(table, &char_type);
}
