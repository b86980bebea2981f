// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include "Gq_Export.h"
#include "Gq_MvFileData.h"

#include <QString>
#include <QStringList>

#include <memory>

class Gq_MvDataCollectorPrivate;

/**
 * @brief Gathers what the factories offer for one flow (new, open, save as, or the modified documents), and
 * turns file-type records into file-dialog filters and file names into records.
 *
 * One flow makes a collector for exactly one desired data type, lets the factories' addData() fill it, reads it
 * and drops it. Additions that lack a factory or a text are dropped silently; reads out of range give empty
 * records; look-ups that find nothing give −1.
 *
 * Extension lists are parsed in two forms:
 *
 * | Form    | Splits at                 | "*.txt *.log" | "*.*"       | "txt log"   |
 * |---------|---------------------------|---------------|-------------|-------------|
 * | pattern | blanks, ";"; keeps what follows the first "." | txt, log | "*" (all) | nothing |
 * | plain   | blanks, ".", "*", ";"     | txt, log      | nothing     | txt, log    |
 *
 * "*" matches every extension, the empty one too. Extensions compare without regard to case. A record's
 * patterns are matched against a file name's last extension only, so a compound pattern such as "*.tar.gz"
 * never matches.
 *
 * @code
 * Gq_MvDataCollector collector(Gq_MvDataCollector::OpenFileDataType);
 * application->addFactoryData(collector);
 * const QString filters = collector.getOpenFileDataFilters(true);
 * const int index = collector.getOpenFileDataIndexUsingFileName(chosenName);
 * @endcode
 *
 * @note GUI thread only.
 */
class GQ_EXPORT Gq_MvDataCollector
{
public:
    /** Desired data types; a collector is made for exactly one. */
    enum DataType { NewFileDataType = 1, OpenFileDataType = 2, SaveFileAsDataType = 4, ModifiedFileDataType = 8 };

    /** @param desiredDataType the DataType the flow asks for; the factories' addData() reads it to know what to add */
    explicit Gq_MvDataCollector(int desiredDataType);
    ~Gq_MvDataCollector();

    /** The DataType given at construction. */
    int getDesiredDataType() const;
    /** @name Desired data type tests */
    ///@{
    /**
     * Whether the desired data type includes the kind of record, for addData() implementations to decide what to
     * add. The add functions themselves accept every kind.
     */
    bool wantsNewFileData() const;
    bool wantsOpenFileData() const;
    bool wantsSaveFileAsData() const;
    bool wantsModifiedFileData() const;
    ///@}
    /** The model being saved, for a Save As collector; null otherwise. */
    void setSaveFileAsModel(Gq_MvModel* model);
    /** The model set with setSaveFileAsModel(); null unless set. The collector does not own it. */
    Gq_MvModel* getSaveFileAsModel() const;

    /** Appends a record; ignored without a factory or with an empty name. */
    void addNewFileData(Gq_MvFactory* factory, int modelType, const QString& displayName);
    /** Appends a record; ignored without a factory, description or patterns. */
    void addOpenFileData(Gq_MvFactory* factory, int modelType, const QString& description, const QString& extensions);
    /** Appends a record; ignored unless all three texts are given. */
    void addSaveFileAsData(const QString& description, const QString& extensions, const QString& defaultExtension);
    /** Appends a record, always. */
    void addModifiedFileData(Gq_MvModel* model, const QString& fileName);

    /** @name Record counts */
    ///@{
    /** Number of records of each kind added so far (records ignored on addition do not count). */
    int getNewFileDataCount() const;
    int getOpenFileDataCount() const;
    int getSaveFileAsDataCount() const;
    int getModifiedFileDataCount() const;
    ///@}
    /** @name Record access */
    ///@{
    /**
     * The record at @p index (0 to count - 1), in the order added; an index out of range gives an empty record,
     * with null pointers and empty texts.
     */
    Gq_MvNewFileData getNewFileData(int index) const;
    Gq_MvOpenFileData getOpenFileData(int index) const;
    Gq_MvSaveFileAsData getSaveFileAsData(int index) const;
    Gq_MvModifiedFileData getModifiedFileData(int index) const;
    ///@}

    /** @return the first open-file record whose filter text equals the filter exactly, or −1. */
    int getOpenFileDataIndexUsingFilter(const QString& filter) const;
    /** @return the first open-file record whose patterns (pattern form) match the name's last extension, or −1. */
    int getOpenFileDataIndexUsingFileName(const QString& fileName) const;
    /** @return the first save-as record whose filter text equals the filter exactly, or −1. */
    int getSaveFileAsDataIndexUsingFilter(const QString& filter) const;
    /** @return the first save-as record whose patterns (pattern form) match the name's last extension, or −1. */
    int getSaveFileAsDataIndexUsingFileName(const QString& fileName) const;
    /** @return the first modified-file record with exactly this name (letter case counts), or −1. */
    int getModifiedFileDataIndexUsingFileName(const QString& fileName) const;

    /**
     * @brief The filters of the open-file records joined with ";;".
     * @param addAllFiles append "All Files (*.*)" when no filter holds "*."
     */
    QString getOpenFileDataFilters(bool addAllFiles) const;
    /**
     * @brief The filters of the save-as records joined with ";;".
     * @param addAllFiles append "All Files (*.*)" when no filter holds "*.*"
     */
    QString getSaveFileAsDataFilters(bool addAllFiles) const;

    /** @return "description (patterns)". */
    static QString buildFilter(const QString& description, const QString& extensions);
    /**
     * @brief Splits "description (patterns)"; without a "(" followed by a ")" the whole text is the description
     * and the patterns are empty.
     */
    static void parseFilter(const QString& filter, QString& description, QString& extensions);
    /** @brief The extensions of a list, in pattern form or plain form (see the class comment). */
    static QStringList parseExtensions(const QString& extensions, bool patternForm);
    /**
     * @brief Whether an extension is in a list; a "*" item matches every extension. Letter case is ignored.
     * @param extension the extension without its dot, for example "txt"
     * @param extensions the list, in either form
     * @param patternForm true to read the list in pattern form, false in plain form (see the class comment)
     * @param matchedItem receives the item that matched, in lower case, when not null; untouched without a match
     */
    static bool isExtension(const QString& extension, const QString& extensions, bool patternForm,
                            QString* matchedItem = nullptr);
    /** @brief isExtension() of the file name's last extension. */
    static bool hasExtension(const QString& fileName, const QString& extensions, bool patternForm,
                             QString* matchedItem = nullptr);
    /**
     * @brief Completes a file name with the default extension: a name ending in "." or without an extension
     * gets it; with force, so does a name whose extension is not in the list (plain form).
     */
    static void appendExtensionIfNeeded(QString& fileName, const QString& extensions, const QString& defaultExtension,
                                        bool force);
    /**
     * @brief The filter text as Qt's file dialog needs it on this platform: "(*.*)" becomes "(*)", since "*.*"
     * there hides files without a dot. Records keep "*.*".
     */
    static QString toFileDialogFilters(const QString& filters);
    /** @brief The inverse of toFileDialogFilters(), for a filter the dialog reports as selected. */
    static QString fromFileDialogFilter(const QString& filter);

private:
    Q_DISABLE_COPY(Gq_MvDataCollector)
    std::unique_ptr<Gq_MvDataCollectorPrivate> const d;
};
